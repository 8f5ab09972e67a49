#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/Random.h"
#include "game/scenes/GameScenes.h"

namespace tiltstreak {

std::string HeadlessSummary(const Options& options, double wallSeconds, size_t objects) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "summary: frames=%d fps=%g scene=%d seed=%llu objects=%zu wall=%.3fs",
                  options.frames, static_cast<double>(options.fps), options.scene,
                  static_cast<unsigned long long>(options.seed), objects, wallSeconds);
    return line;
}

int RunHeadless(const Options& options) {
    engine::Random::Seed(options.seed);
    engine::World world;
    // Headless runs mix into memory, so no sound card is needed; --audio-wav keeps the mix.
    engine::AudioSystemDef audioDef;
    audioDef.output = engine::AudioOutput::Loopback;
    audioDef.record = !options.audioWav.empty();
    const engine::AudioSystem& audio = world.AddSystem<engine::AudioSystem>(audioDef);
    RegisterGameScenes(world);
    const auto start = std::chrono::steady_clock::now();
    world.LoadSceneNow(options.scene);
    const float frameTime = 1.0f / options.fps;
    for (int i = 0; i < options.frames; ++i)
        world.Frame(frameTime);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", HeadlessSummary(options, wall, world.ObjectCount()).c_str());
    if (!options.audioWav.empty() && !audio.SaveWav(options.audioWav))
        return 1;
    return 0;
}

}  // namespace tiltstreak
