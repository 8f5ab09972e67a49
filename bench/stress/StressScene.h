#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Template.h"

namespace engine {
class World;
}

namespace tiltstreak {

/// What happened in a stress scene so far.
struct StressCounts {
    uint64_t hazardsSpawned = 0;
    /// Player hits: hazards touched and blaster entries while harmful.
    uint64_t contacts = 0;
    /// The share of `contacts` made by blasters.
    uint64_t blasterHits = 0;
    uint64_t ageDeaths = 0;
    uint64_t blasters = 0;
    /// Hazards alive right now (spawned and not yet destroyed).
    int liveHazards = 0;
};

/// A synthetic crowded run on the real engine pieces and no game component: a player body circling
/// the origin, `n` hazards kept alive (rigid bodies with trigger circles, each aged by a routine
/// and made from a template) and a blaster box every 60 frames. Its cost is the engine's.
class StressScene {
public:
    /// Frames advance 1/60 s of scaled time.
    static constexpr float frameSeconds = 1.0f / 60.0f;

    /// Builds the world (physics and a null renderer) with the player and the launcher, seeding
    /// the random source with `seed`. Hazards spawn in the first frame.
    StressScene(int n, uint64_t seed);
    ~StressScene();
    StressScene(const StressScene&) = delete;
    StressScene& operator=(const StressScene&) = delete;

    /// Runs one frame of `frameSeconds` (fixed real and scaled time).
    void Frame();
    engine::World& World() { return *world; }
    const StressCounts& Counts() const { return counts; }
    /// The hazard recipe the launcher instantiates.
    const engine::Template& HazardTemplate() const { return hazard; }
    int N() const { return n; }

private:
    int n;
    // Declared before the world: destroy hooks still count while the world is torn down.
    StressCounts counts;
    engine::Template hazard;
    engine::Template blaster;
    std::unique_ptr<engine::World> world;
};

}  // namespace tiltstreak
