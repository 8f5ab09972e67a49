/*
 * Runs the game in a real window, from boot to exit code. RunWindow turns the options into a
 * SessionDef and a GameEngineDef, lets Session open the display and build the first scene, then
 * loops over FrameStep::Run until the window closes, the step ends or the time limit passes.
 * Script steps go through WindowTarget into the same device input that the loop reads its quit
 * request from. The frame's length is measured from start to start, so the pacing wait at the end
 * of one frame is part of the next one's time step.
 */
#include "app/desktop/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/FrameStep.h"
#include "app/GameEngine.h"
#include "app/Session.h"
#include "app/desktop/ArtWarmup.h"
#include "devtools/InputScript.h"
#include "engine/input/DeviceInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"

namespace tiltstreak {

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Frame rate over the last second and its slowest frame.
class FrameStats {
public:
    void Add(double frameSeconds) {
        ++frames;
        total += frameSeconds;
        worst = std::max(worst, frameSeconds);
    }
    // Time is the sum of the frames added, not a clock of its own. Print divides by that sum and
    // then clears it, so it should be called only when this is true; 60 frames adding up to 1.0 s
    // print as 60.0 fps.
    bool Due() const { return total >= 1.0; }
    void Print(const engine::World& world, const engine::RenderSystem& render) {
        std::printf("stats: %.1f fps, worst frame %.1f ms, %zu objects, %d renderers, %d draws\n",
                    frames / total, worst * 1000.0, world.ObjectCount(),
                    render.LastFrame().renderers, render.LastFrame().drawCalls);
        std::fflush(stdout);
        *this = FrameStats{};
    }

private:
    int frames = 0;
    double total = 0.0;
    double worst = 0.0;
};

// Script steps become real window events, queued as the device would send them.
class WindowTarget : public InputScript::Target {
public:
    WindowTarget(engine::Display& window, engine::DeviceInput& events, engine::RenderSystem& render)
        : window(window), events(events), render(render) {}
    // Scripts give positions in game pixels, while the input queue takes display points, so the
    // window converts them first.
    void Pointer(engine::Vector2 screenPixels, bool down) override {
        events.PushPointer(window.GameToDisplayPoint(screenPixels), down);
    }
    void Key(engine::Key key, bool down) override { events.PushKey(key, down); }
    void App(engine::AppEvent event) override { events.PushAppEvent(event); }
    bool Resize(int widthPoints, int heightPoints) override {
        window.Resize(widthPoints, heightPoints);
        return true;
    }
    void Shot(const std::string& path) override { render.SaveScreenshot(path); }

private:
    engine::Display& window;
    engine::DeviceInput& events;
    engine::RenderSystem& render;
};
}  // namespace

int RunWindow(const Options& options) {
    // Taken before anything is opened, so the first-frame figure in the log covers the whole boot.
    const auto start = Clock::now();
    // Keys and the stick steer in the window; `--tilt mouse` and bots tilt the phone instead.
    // Attract mode goes straight to a run. Each start plays new rhythms unless --seed is given.
    SessionDef sessionDef{
        .options = options,
        .clockSeedUnlessGiven = true,
        .scenes =
            {
                .useDevelopmentAxes = options.tilt != "mouse" && options.bot.empty(),
                .debugMode = options.debug,
                .steerKey = options.tilt == "mouse" ? "tutorial_tilt_mouse" : "tutorial_tilt_keys",
                .continueKey = "tutorial_continue_keys",
                .attractMode = !options.bot.empty(),
            },
    };
    // The bot's run replaces a start scene given on the command line. Only the session's copy of
    // the options changes.
    if (!options.bot.empty())
        sessionDef.options.scene = 1;
    Session session(std::move(sessionDef));
    int exitCode = 0;
    if (!session.Prepare(exitCode))
        return exitCode;

    GameEngineDef def;
    def.video = GameEngineDef::Video::Display;
    // This complements useDevelopmentAxes above, which is off with `--tilt mouse`, so the mouse
    // and the development axes do not steer together.
    def.input.mouseTilts = options.tilt == "mouse";
    def.audio = engine::AudioOutput::Device;
    if (!session.Start(def, exitCode))
        return exitCode;
    // Both pointers are set only once Start has succeeded with Video::Display, so they must not be
    // fetched earlier.
    engine::Display* window = session.Display();
    engine::DeviceInput* events = session.Device();
    const double sceneSeconds = session.SceneSeconds();
    // Everything so far except the scene: 900 ms in all with 600 ms of scene building leaves 300
    // ms.
    const double engineSeconds = SecondsSince(start) - sceneSeconds;
    engine::World& world = session.Engine().World();
    engine::RenderSystem& render = session.Engine().Render();
    FrameStep& step = session.Step();
    // A phone app that loses the screen pauses its run; it resumes only when the player says.
    events->OnAppEvent([&step](engine::AppEvent event) {
        if (event == engine::AppEvent::FocusLost || event == engine::AppEvent::Minimised)
            step.AppLeft();
    });
    // The step plays the script through this target during the loop, so the target has to stay in
    // scope until the loop ends.
    WindowTarget target(*window, *events, render);
    if (std::optional<InputScript>& script = session.Script())
        step.Play(std::move(*script), target);

    FrameStats stats;
    // Declared after the session, so it is destroyed first: its worker thread is joined while the
    // engine still exists.
    ArtWarmup warmup;
    bool firstFrame = true;
    auto last = Clock::now();
    while (!events->QuitRequested()) {
        const auto frameStart = Clock::now();
        const float dt =
            static_cast<float>(std::chrono::duration<double>(frameStart - last).count());
        last = frameStart;
        // The first frame would otherwise get the near-zero time since `last` was set; it gets
        // 1/60 s, as does a frame whose clock reading did not advance.
        if (!step.Run(SecondsSince(start), firstFrame || dt <= 0.0f ? 1.0f / 60.0f : dt))
            break;
        if (firstFrame) {
            firstFrame = false;
            const auto ms = [](double seconds) {
                return std::to_string(static_cast<int>(seconds * 1000.0)) + " ms";
            };
            engine::Log::Info("first frame after " + ms(SecondsSince(start)) +
                              " (window and audio " + ms(engineSeconds) + ", scene " +
                              ms(sceneSeconds) + ")");
            warmup.Start();
        }
        if (engine::Input::GetKeyDown(engine::Key::F11))
            window->SetFullscreen(!window->IsFullscreen());

        // Presenting waits for the display where vsync works; elsewhere (virtual displays,
        // a minimised window) hold the display's rate here.
        const double period = 1.0 / window->RefreshRate();
        // At 60 Hz the period is about 16.7 ms: a frame that took 4 ms sleeps for 12.7 ms, while
        // one that took 16 ms is within the 1 ms margin and does not sleep. The margin keeps a
        // frame already held by vsync from waiting again.
        const double spent = SecondsSince(frameStart);
        if (spent < period - 0.001)
            std::this_thread::sleep_for(std::chrono::duration<double>(period - spent));
        // Added after the wait, so the printed rate is the one on screen, not how fast the game
        // could run.
        stats.Add(SecondsSince(frameStart));
        if (options.stats && stats.Due())
            stats.Print(world, render);
        // Zero means no limit. The test follows a complete frame, so even a tiny limit lets one
        // frame run.
        if (options.quitAfter > 0.0f && SecondsSince(start) >= options.quitAfter)
            break;
    }
    return step.ExitCode();
}

}  // namespace tiltstreak
