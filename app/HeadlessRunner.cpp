#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Bots.h"
#include "app/DataFolderSetup.h"
#include "app/FrameTimes.h"
#include "app/GameEngine.h"
#include "app/InputScript.h"
#include "engine/platform/Platform.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameScenes.h"
#include "samples/SampleRegistry.h"

namespace tiltstreak {

std::string HeadlessSummary(const Options& options, double wallSeconds, size_t objects) {
    engine::Settings& settings = engine::Settings::Current();
    char line[512];
    std::snprintf(line, sizeof line,
                  "summary: frames=%d fps=%g scene=%d seed=%llu objects=%zu wall=%.3fs "
                  "score=%d highScore=%d gCoin=%d DieStreak=%d",
                  options.frames, static_cast<double>(options.fps), options.scene,
                  static_cast<unsigned long long>(options.seed), objects, wallSeconds,
                  Game::Instance ? Game::Instance->GetScore() : 0,
                  settings.GetInt(keys::highScore, keys::highScoreDefault),
                  settings.GetInt(keys::gCoin, keys::gCoinDefault),
                  settings.GetInt(keys::DieStreak, keys::DieStreakDefault));
    return line;
}

namespace {
// Script steps act on the scripted input; shots are taken right after the next frame.
class HeadlessTarget : public InputScript::Target {
public:
    explicit HeadlessTarget(engine::ScriptedInput& input) : input(input) {}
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
    void App(engine::AppEvent event) override { appEvents.push_back(event); }
    bool Resize(int, int) override { return false; }
    void Shot(const std::string& path) override { shot = path; }

    std::string shot;
    std::vector<engine::AppEvent> appEvents;

private:
    engine::ScriptedInput& input;
};

// The folder for --screenshot-every, made when missing; false after saying why it cannot be used.
bool PrepareScreenshotFolder(const std::string& folder) {
    std::error_code ec;
    const char* problem = nullptr;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        problem = "is not a folder";
    } else if (std::filesystem::create_directories(folder, ec); ec) {
        problem = "cannot be made";
    }
    if (problem == nullptr)
        return true;
    std::fprintf(stderr, "tiltstreak: screenshot folder %s %s%s%s\n", folder.c_str(), problem,
                 ec ? ": " : "", ec ? ec.message().c_str() : "");
    return false;
}

}  // namespace

int RunHeadless(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    if (options.screenshotEvery > 0 && !PrepareScreenshotFolder(options.screenshotDir))
        return 2;
    if (!OpenDataFolder())
        return 2;
    engine::Random::Seed(options.seed);

    std::optional<InputScript> script;
    if (!InputScript::LoadOption(options.script, script))
        return 2;

    GameEngineDef def;
    def.video = options.software || options.screenshotEvery > 0 || script
                    ? GameEngineDef::Video::Software
                    : GameEngineDef::Video::Null;
    // Headless runs are silent unless asked to record.
    def.audio =
        options.audioWav.empty() ? engine::AudioOutput::Silent : engine::AudioOutput::Loopback;
    def.recordAudio = !options.audioWav.empty();
    def.ads.autoMode = engine::AdAutoMode::WatchToEnd;
    GameEngine engine(def);
    engine::World& world = engine.World();
    GameScene::debugMode = options.debug;
    RegisterGameScenes(world);
    const std::optional<int> startScene =
        SampleRegistry::StartScene(world, options.scene, options.sample);
    if (!startScene)
        return 2;
    world.LoadSceneNow(*startScene);

    const std::unique_ptr<Bot> bot = MakeBot(options.bot);
    if (!options.bot.empty() && bot == nullptr)
        engine::Log::Error("Unknown bot: " + options.bot);
    std::optional<HeadlessTarget> target;
    if (script)
        target.emplace(*engine.Scripted());
    int exitCode = 0;
    bool shotsLost = false;
    bool periodicShotLost = false;
    const float frameTime = 1.0f / options.fps;
    FrameTimes frameTimes(options.stats ? options.frames : 0);
    for (int frame = 1; frame <= options.frames; ++frame) {
        if (bot != nullptr && engine.Scripted() != nullptr)
            bot->Update(world, *engine.Scripted());
        if (script) {
            const InputScript::Status status =
                script->Step(world, *target, (frame - 1) * static_cast<double>(frameTime));
            if (status == InputScript::Status::Failed) {
                engine::Log::Error("Script: " + script->Failure());
                exitCode = 3;
                break;
            }
            if (status == InputScript::Status::Done)
                break;
        }
        const auto frameStart = std::chrono::steady_clock::now();
        world.Frame(frameTime);
        if (options.stats) {
            frameTimes.Add(std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now() - frameStart)
                               .count());
        }
        if (target && !target->appEvents.empty()) {
            for (engine::AppEvent event : target->appEvents) {
                if (event == engine::AppEvent::FocusLost || event == engine::AppEvent::Minimised)
                    PauseShortcut::AppLeft(world);
            }
            target->appEvents.clear();
        }
        if (target && !target->shot.empty()) {
            if (!engine.Render().SaveScreenshot(target->shot)) {
                engine::Log::Error("Render: screenshot not written: " + target->shot);
                shotsLost = true;
            }
            target->shot.clear();
        }
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/frame-%06d.png", frame);
            // Said once: a folder that fails one picture usually fails every later one too.
            if (!engine.Render().SaveScreenshot(options.screenshotDir + name) &&
                !periodicShotLost) {
                engine::Log::Error("Render: screenshot not written: " + options.screenshotDir +
                                   name + "; later failures are not reported");
                periodicShotLost = shotsLost = true;
            }
        }
    }
    const bool audioSaved = options.audioWav.empty() || engine.Audio().SaveWav(options.audioWav);
    const bool everythingSaved = audioSaved && !shotsLost;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", HeadlessSummary(options, wall, world.ObjectCount()).c_str());
    if (options.stats) {
        const FrameTimes::Summary times = frameTimes.Summarise();
        std::printf("frame times: ms_mean=%.4f ms_p50=%.4f ms_p99=%.4f ms_max=%.4f "
                    "peak_rss=%.1fMiB\n",
                    times.mean, times.p50, times.p99, times.max, FrameTimes::PeakRssMiB());
    }
    return exitCode != 0 ? exitCode : everythingSaved ? 0 : 1;
}

}  // namespace tiltstreak
