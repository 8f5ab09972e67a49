/*
 * Plays the game in a window in real time until the player quits or a time limit passes. Setup
 * opens the log and settings before the engine and scenes, and the loop then feeds each frame the
 * real time since the previous one. Frame pacing and the optional statistics follow the world's
 * frame.
 */
#include "app/WindowRunner.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "app/GameEngine.h"
#include "engine/platform/Platform.h"
#include "game/scenes/GameScenes.h"
#include "samples/SampleRegistry.h"

namespace tiltstreak {

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}
}  // namespace

int RunWindow(const Options& options) {
    const auto start = Clock::now();
    const std::string dataFolder = engine::DataFolder::Path();
    engine::Log::OpenFile(dataFolder + "/log.txt");
    engine::Settings::Open(dataFolder);
    // The seed comes from the clock, so the seed option has no effect here and separate launches
    // normally play differently.
    engine::Random::Seed(static_cast<uint64_t>(Clock::now().time_since_epoch().count()));

    GameEngineDef def;
    def.video = GameEngineDef::Video::Window;
    def.width = 432;
    def.height = 768;
    def.audio = engine::AudioOutput::Device;
    def.scriptedInput = false;
    def.tilt = options.tilt;
    std::unique_ptr<GameEngine> engine;
    // Failure to build the engine is reported on stderr and ends with code 1; a start scene that
    // cannot be resolved ends with 2.
    try {
        engine = std::make_unique<GameEngine>(def);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tiltstreak: cannot open the game window: %s\n", e.what());
        return 1;
    }
    engine::World& world = engine->World();
    RegisterGameScenes(world);
    const std::optional<int> startScene =
        SampleRegistry::StartScene(world, options.scene, options.sample);
    if (!startScene)
        return 2;
    world.LoadSceneNow(*startScene);
    engine::Log::Info("first frame after " + std::to_string(SecondsSince(start) * 1000.0) + " ms");

    auto* sdl = engine->Input().SourceAs<engine::SdlInputSource>();
    // Taken right before the loop, so loading time does not count as a long first frame.
    auto last = Clock::now();
    auto statsStart = last;
    int statsFrames = 0;
    while (sdl == nullptr || !sdl->QuitRequested()) {
        const auto now = Clock::now();
        const float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        // Read again for every frame, so the world sees a changed display size before it updates.
        engine::Screen::SetSize(engine->Render().Backend().Width(),
                                engine->Render().Backend().Height());
        // If the clock has not advanced, one sixtieth of a second is used, so the world never gets
        // a zero step.
        world.Frame(dt > 0.0f ? dt : 1.0f / 60.0f);
        // Without vsync (some virtual displays) a frame returns at once: hold 60 frames per second.
        const double frameSeconds = SecondsSince(now);
        // A frame of 1 ms sleeps for about 15.7 ms, while one of 5 ms is not padded, as it is
        // above the threshold.
        if (frameSeconds < 0.002) {
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / 60.0 - frameSeconds));
        }
        ++statsFrames;
        // The rate uses the time really elapsed, not an assumed second: 61 frames in 1.02 s print
        // as 59.8.
        if (options.stats && SecondsSince(statsStart) >= 1.0) {
            std::printf("stats: %.1f fps, %zu objects\n", statsFrames / SecondsSince(statsStart),
                        world.ObjectCount());
            std::fflush(stdout);
            statsStart = Clock::now();
            statsFrames = 0;
        }
        // The limit counts from the start of this function, loading included. It is checked after
        // a frame, so at least one is played.
        if (options.quitAfter > 0.0f && SecondsSince(start) >= options.quitAfter)
            break;
    }
    return 0;
}

}  // namespace tiltstreak
