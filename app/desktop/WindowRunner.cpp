/*
 * Runs the game in a real window, from opening it to the exit code. RunWindow builds the window
 * and its input, hands both to the engine while keeping plain pointers to them, and loads the
 * first scene. Each turn of the loop then runs a frame through FrameStep, sleeps off what is left
 * of the display's period and updates the statistics. A script acts through WindowTarget, which
 * queues its pointer, key and app steps as window events. The loop ends on a quit request, when
 * FrameStep says so or when the set time is over.
 */
#include "app/desktop/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/DataFolderSetup.h"
#include "app/FrameStep.h"
#include "app/GameEngine.h"
#include "app/desktop/ArtWarmup.h"
#include "app/desktop/AttractInput.h"
#include "devtools/Bots.h"
#include "devtools/InputScript.h"
#include "engine/input/desktop/SdlInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/render/desktop/SdlWindowBackend.h"
#include "game/scenes/GameScenes.h"
#include "samples/SampleRegistry.h"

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
    // The interval is measured in summed frame time and ends with the frame that brings the sum to
    // a second.
    bool Due() const { return total >= 1.0; }
    // Call it only once Due() holds, since it divides by total: 60 frames in 1.2 s print as 50.0
    // fps. Printing also starts the next interval.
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
    // Holds references only, so the window and the renderer must outlive it.
    WindowTarget(engine::SdlWindowBackend& window, engine::RenderSystem& render)
        : window(window), render(render) {}
    // The script gives game pixels while the event carries window coordinates, so the point is
    // converted first.
    void Pointer(engine::Vector2 screenPixels, bool down) override {
        int x = 0, y = 0;
        window.GameToWindowPoint(screenPixels.x, screenPixels.y, x, y);
        engine::SdlInputSource::PushPointer(x, y, down);
    }
    void Key(engine::Key key, bool down) override { engine::SdlInputSource::PushKey(key, down); }
    void App(engine::AppEvent event) override { engine::SdlInputSource::PushAppEvent(event); }
    bool Resize(int widthPoints, int heightPoints) override {
        window.Resize(widthPoints, heightPoints);
        return true;
    }
    void Shot(const std::string& path) override { render.SaveScreenshot(path); }

private:
    engine::SdlWindowBackend& window;
    engine::RenderSystem& render;
};
}  // namespace

int RunWindow(const Options& options) {
    const auto start = Clock::now();
    if (!OpenDataFolder())
        return 2;
    engine::Random::Seed(static_cast<uint64_t>(Clock::now().time_since_epoch().count()));

    std::optional<InputScript> script;
    // A script that fails to load ends the program before a window appears.
    if (!InputScript::LoadOption(options.script, script))
        return 2;

    std::string error;
    std::unique_ptr<engine::SdlWindowBackend> opened = engine::SdlWindowBackend::Open({}, error);
    if (!opened) {
        std::fprintf(stderr, "tiltstreak: cannot open the game window: %s\n", error.c_str());
        return 1;
    }
    // Ownership moves into the engine below and leaves opened empty, so later calls go through
    // this pointer.
    engine::SdlWindowBackend* window = opened.get();
    engine::SdlInputSourceDef inputDef;
    if (options.tilt == "mouse")
        inputDef.tilt = engine::TiltMode::Mouse;
    auto windowInput = std::make_unique<engine::SdlInputSource>(inputDef);
    // Taken before windowInput is moved, perhaps into an AttractInput: quit requests and app
    // events are read from the SDL source itself, with or without a bot.
    engine::SdlInputSource* events = windowInput.get();
    std::unique_ptr<engine::InputSource> input;
    // A null bot means nobody steers, and the window's input is used as it is.
    if (std::unique_ptr<Bot> bot = MakeBot(options.bot)) {
        input = std::make_unique<AttractInput>(std::move(windowInput), std::move(bot));
    } else {
        input = std::move(windowInput);
    }

    GameEngineDef def;
    def.audio = engine::AudioOutput::Device;
    const auto engine = std::make_unique<GameEngine>(def, std::move(opened), std::move(input));
    engine::World& world = engine->World();
    const double engineSeconds = SecondsSince(start);
    engine::RenderSystem& render = engine->Render();
    FrameStep step(*engine);
    // A phone app that loses the screen pauses its run; it resumes only when the player says.
    events->OnAppEvent([&step](engine::AppEvent event) {
        if (event == engine::AppEvent::FocusLost || event == engine::AppEvent::Minimised)
            step.AppLeft();
    });
    // Lives until the function returns, because the script keeps acting through it while the loop
    // runs.
    WindowTarget target(*window, render);
    if (script)
        step.Play(std::move(*script), target);

    // Keys and the stick steer in the window; `--tilt mouse` and bots tilt the phone instead.
    RegisterGameScenes(
        world,
        {
            .useDevelopmentAxes = options.tilt != "mouse" && options.bot.empty(),
            .debugMode = options.debug,
            .steerKey = options.tilt == "mouse" ? "tutorial_tilt_mouse" : "tutorial_tilt_keys",
            .attractMode = !options.bot.empty(),
        });
    // Attract mode goes straight to a run.
    const std::optional<int> startScene =
        SampleRegistry::StartScene(world, options.bot.empty() ? options.scene : 1, options.sample);
    if (!startScene)
        return 2;
    world.LoadSceneNow(*startScene);
    // Covers everything since the engine was ready: the input wiring, the scene registration and
    // the load, but no frame yet.
    const double sceneSeconds = SecondsSince(start) - engineSeconds;

    FrameStats stats;
    // Declared after the engine and so destroyed before it: the warm-up thread is joined while the
    // engine still exists.
    ArtWarmup warmup;
    bool firstFrame = true;
    auto last = Clock::now();
    while (!events->QuitRequested()) {
        const auto frameStart = Clock::now();
        const float dt =
            static_cast<float>(std::chrono::duration<double>(frameStart - last).count());
        // Measured from start to start, so the last frame's work and its sleep both count in dt.
        last = frameStart;
        // The first frame has no earlier one to measure from and takes 1/60 s, as does a frame for
        // which the clock did not advance.
        if (!step.Run(SecondsSince(start), firstFrame || dt <= 0.0f ? 1.0f / 60.0f : dt))
            break;
        if (firstFrame) {
            firstFrame = false;
            // Cuts to whole milliseconds: 0.0427 s reads "42 ms".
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
        const double spent = SecondsSince(frameStart);
        // At 60 Hz the period is 16.7 ms: a frame done in 5 ms sleeps about 11.7 ms, while one
        // that took 16 ms is within the 1 ms margin and goes straight on.
        if (spent < period - 0.001)
            std::this_thread::sleep_for(std::chrono::duration<double>(period - spent));
        // Taken after the sleep, so the statistics show the rate on the display and not how fast
        // the work was done.
        stats.Add(SecondsSince(frameStart));
        if (options.stats && stats.Due())
            stats.Print(world, render);
        // Zero sets no limit. The time counts from the start of RunWindow, so start-up is part of
        // it.
        if (options.quitAfter > 0.0f && SecondsSince(start) >= options.quitAfter)
            break;
    }
    return step.ExitCode();
}

}  // namespace tiltstreak
