/*
 * Drives one run from the command-line options. Start checks the output paths, boots Session and
 * connects the bot and the script to the scripted input; Step plays one frame of fixed length and
 * takes the pictures due after it; Finish writes the recordings and works out the exit code. Step
 * and Finish use the engine that a successful Start leaves behind. A picture that cannot be saved
 * does not stop the run: it is remembered and counts in the exit code.
 */
#include "app/HeadlessSession.h"

#include <sys/stat.h>

#include <cstdio>

#include "app/GameEngine.h"
#include "app/HeadlessRunner.h"
#include "app/Session.h"
#include "devtools/Bots.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageBackend.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

// Script steps act on the scripted input; shots are taken right after the next frame.
class HeadlessSession::Target : public InputScript::Target {
public:
    Target(engine::ScriptedInput& input, FrameStep& step) : input(input), step(step) {}
    void Pointer(engine::Vector2 screenPixels, bool down) override {
        if (down) {
            input.PressPointer(screenPixels);
        } else {
            input.ReleasePointer();
        }
    }
    void Key(engine::Key key, bool down) override {
        if (down) {
            input.Press(key);
        } else {
            input.Release(key);
        }
    }
    void App(engine::AppEvent event) override {
        // Script steps run inside FrameStep::Run after it has looked at this flag, so a focus loss
        // in one frame pauses the run at the start of the next.
        if (event == engine::AppEvent::FocusLost || event == engine::AppEvent::Minimised)
            step.AppLeft();
    }
    bool Resize(int, int) override { return false; }
    // Only the path is kept, as the frame to be pictured has not been played yet;
    // HeadlessSession::Step saves it and clears it.
    void Shot(const std::string& path) override { shot = path; }

    std::string shot;

private:
    engine::ScriptedInput& input;
    FrameStep& step;
};

// The wall clock starts here, so the time in the summary covers booting as well as the frames.
HeadlessSession::HeadlessSession(const Options& options)
    : options(options),
      start(std::chrono::steady_clock::now()),
      frameTimes(options.stats ? options.frames : 0) {}

HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::Start(int& code) {
    code = 2;
    // Written at the end: a FIFO would block the open for ever, a device take the sound for ever.
    struct stat wav {};
    // A path with nothing there yet makes stat fail and so passes this check.
    if (!options.audioWav.empty() && ::stat(options.audioWav.c_str(), &wav) == 0 &&
        !S_ISREG(wav.st_mode)) {
        std::fprintf(stderr, "tiltstreak: --audio-wav %s is not a regular file\n",
                     options.audioWav.c_str());
        return false;
    }
    if (options.screenshotEvery > 0) {
        std::string problem;
        if (!engine::ImageBackend::PrepareFolder(options.screenshotDir, problem)) {
            std::fprintf(stderr, "tiltstreak: screenshot folder %s %s\n",
                         options.screenshotDir.c_str(), problem.c_str());
            return false;
        }
    }
    session = std::make_unique<Session>(
        SessionDef{.options = options, .scenes = {.debugMode = options.debug}});
    if (!session->Prepare(code))
        return false;
    // Queued after Prepare has seeded the tape and before Session::Start loads the scene, so the
    // replay is waiting when the run begins.
    if (toPlay)
        RunTape::PlayNext(std::move(*toPlay), RunTape::Mode::Verify);
    std::optional<InputScript>& script = session->Script();

    GameEngineDef def;
    // A script counts as needing pictures because any of its steps may ask for a shot; with none
    // of the three reasons, nothing is drawn.
    def.video = options.software || options.screenshotEvery > 0 || script
                    ? GameEngineDef::Video::Software
                    : GameEngineDef::Video::Null;
    // Headless runs are silent unless asked to record.
    def.audio =
        options.audioWav.empty() ? engine::AudioOutput::Silent : engine::AudioOutput::Loopback;
    def.recordAudio = !options.audioWav.empty();
    def.ads.autoMode = engine::AdAutoMode::WatchToEnd;
    if (!session->Start(def, code))
        return false;
    engine = &session->Engine();
    step = &session->Step();

    bot = MakeBot(options.bot);
    // An unknown name is logged but does not stop the run, which goes on without a bot; an empty
    // name means none was asked for.
    if (!options.bot.empty() && bot == nullptr)
        engine::Log::Error("Unknown bot: " + options.bot);
    if (script) {
        target = std::make_unique<Target>(*engine->Scripted(), *step);
        // FrameStep keeps a pointer to the target, which is why the target is a member and not a
        // local.
        step->Play(std::move(*script), *target);
    }
    return true;
}

bool HeadlessSession::Step() {
    if (frame >= options.frames || step->ExitCode() != 0)
        return false;
    ++frame;
    const float frameTime = 1.0f / options.fps;
    // The bot acts before the frame, so its input is in place when the world runs.
    if (bot != nullptr && engine->Scripted() != nullptr)
        bot->Update(engine->World(), *engine->Scripted());
    // The clock is the time at which the frame starts: at 60 fps frame 1 runs at 0 and frame 61 at
    // about 1 second. Multiplying the frame number, and not adding up frame times, keeps rounding
    // errors from piling up.
    if (!step->Run((frame - 1) * static_cast<double>(frameTime), frameTime)) {
        // The script has ended: the run counts as played to its last frame.
        if (step->ExitCode() == 0)
            frame = options.frames;
        return false;
    }
    if (options.stats)
        frameTimes.Add(step->FrameMs());
    if (target && !target->shot.empty()) {
        if (!engine->Render().SaveScreenshot(target->shot)) {
            engine::Log::Error("Render: screenshot not written: " + target->shot);
            shotsLost = true;
        }
        target->shot.clear();
    }
    // Frames count from 1 here, so with an interval of 30 the first picture is frame-000030.png
    // and the next frame-000060.png.
    if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0) {
        char name[64];
        std::snprintf(name, sizeof name, "/frame-%06d.png", frame);
        // Said once: a folder that fails one picture usually fails every later one too.
        if (!engine->Render().SaveScreenshot(options.screenshotDir + name) && !periodicShotLost) {
            engine::Log::Error("Render: screenshot not written: " + options.screenshotDir + name +
                               "; later failures are not reported");
            periodicShotLost = shotsLost = true;
        }
    }
    // The last frame itself answers false, so a host needs no extra call to learn that the run is
    // over.
    return frame < options.frames;
}

bool HeadlessSession::SaveRecord() const {
    if (options.record.empty())
        return true;
    const std::optional<Replay> replay = RunTape::LastRecorded();
    if (!replay) {
        engine::Log::Error("Replay: no run was played, so none is written to " + options.record);
        return false;
    }
    const std::string bytes = ReplayCodec::Encode(*replay);
    std::FILE* file = std::fopen(options.record.c_str(), "wb");
    const bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may be written out only now, so a full disk can first show as a failed close.
    if (file != nullptr && std::fclose(file) != 0)
        return false;
    if (!written)
        engine::Log::Error("Replay: cannot write " + options.record);
    return written;
}

int HeadlessSession::Finish() {
    const bool audioSaved = options.audioWav.empty() || engine->Audio().SaveWav(options.audioWav);
    const bool everythingSaved = audioSaved && !shotsLost && SaveRecord();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", HeadlessSummary(options, wall, engine->World().ObjectCount()).c_str());
    if (options.stats) {
        const FrameTimes::Summary times = frameTimes.Summarise();
        std::printf(
            "frame times: ms_mean=%.4f ms_p50=%.4f ms_p99=%.4f ms_max=%.4f "
            "peak_rss=%.1fMiB\n",
            times.mean, times.p50, times.p99, times.max, FrameTimes::PeakRssMiB());
    }
    std::fflush(stdout);
    const int exitCode = step != nullptr ? step->ExitCode() : 0;
    // A failed script's code outranks a file that was not saved, which gives 1; 0 needs both to
    // have gone well.
    return exitCode != 0 ? exitCode : everythingSaved ? 0 : 1;
}

}  // namespace tiltstreak
