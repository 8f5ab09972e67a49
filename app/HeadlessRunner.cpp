#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Bots.h"
#include "app/GameEngine.h"
#include "engine/platform/Platform.h"
#include "game/scenes/GameScenes.h"
#include "samples/SampleRegistry.h"

namespace tiltstreak {

std::string HeadlessSummary(const Options& options, double wallSeconds, size_t objects) {
    engine::Settings& settings = engine::Settings::Current();
    char line[512];
    std::snprintf(line, sizeof line,
                  "summary: frames=%d fps=%g scene=%d seed=%llu objects=%zu wall=%.3fs "
                  "highScore=%d gCoin=%d DieStreak=%d",
                  options.frames, static_cast<double>(options.fps), options.scene,
                  static_cast<unsigned long long>(options.seed), objects, wallSeconds,
                  settings.GetInt("highScore", 0), settings.GetInt("gCoin", 0),
                  settings.GetInt("DieStreak", 0));
    return line;
}

int RunHeadless(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const std::string dataFolder = engine::DataFolder::Path();
    engine::Log::OpenFile(dataFolder + "/log.txt");
    engine::Settings::Open(dataFolder);
    engine::Random::Seed(options.seed);

    GameEngineDef def;
    def.video =
        options.screenshotEvery > 0 ? GameEngineDef::Video::Software : GameEngineDef::Video::Null;
    // Headless runs are silent unless asked to record.
    def.audio =
        options.audioWav.empty() ? engine::AudioOutput::Silent : engine::AudioOutput::Loopback;
    def.recordAudio = !options.audioWav.empty();
    def.ads.autoMode = engine::AdAutoMode::WatchToEnd;
    GameEngine engine(def);
    engine::World& world = engine.World();
    RegisterGameScenes(world);
    const std::optional<int> startScene =
        SampleRegistry::StartScene(world, options.scene, options.sample);
    if (!startScene)
        return 2;
    world.LoadSceneNow(*startScene);

    if (options.screenshotEvery > 0)
        std::filesystem::create_directories(options.screenshotDir);
    const std::unique_ptr<Bot> bot = MakeBot(options.bot);
    if (!options.bot.empty() && bot == nullptr)
        engine::Log::Error("Unknown bot: " + options.bot);
    const float frameTime = 1.0f / options.fps;
    for (int frame = 1; frame <= options.frames; ++frame) {
        if (bot != nullptr && engine.Scripted() != nullptr)
            bot->Update(world, *engine.Scripted());
        world.Frame(frameTime);
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/frame-%06d.png", frame);
            engine.Render().SaveScreenshot(options.screenshotDir + name);
        }
    }
    const bool audioSaved = options.audioWav.empty() || engine.Audio().SaveWav(options.audioWav);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", HeadlessSummary(options, wall, world.ObjectCount()).c_str());
    return audioSaved ? 0 : 1;
}

}  // namespace tiltstreak
