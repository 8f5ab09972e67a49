#pragma once

#include <memory>
#include <string_view>

namespace engine {
class ScriptedInput;
class World;
}  // namespace engine

namespace tiltstreak {

/// A scripted player for headless runs: each frame, before the world's frame, it reads the scene
/// and sets the steering on the scripted input (development axes and attitude alike).
class Bot {
public:
    virtual ~Bot() = default;
    /// Called once per frame before `world.Frame`.
    virtual void Update(engine::World& world, engine::ScriptedInput& input) = 0;
};

/// "idle" holds still, "circle" runs circles, "hunter" chases the nearest enemy and keeps away
/// from blasters and bait, "session" shops, saves and plays runs in turn (SessionBot.h); nullptr
/// for any other name. All but "idle" move the tutorial's boxes on as soon as they wait.
std::unique_ptr<Bot> MakeBot(std::string_view name);

/// Steers with `x`, `y` in -1..1 (world directions): sets the axes and the matching attitude.
void Steer(engine::ScriptedInput& input, float x, float y);

}  // namespace tiltstreak
