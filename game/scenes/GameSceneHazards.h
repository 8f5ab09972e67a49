#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

struct GameSceneHandles;

/// Adds the launch machine, the streak slider and label, the rotating platform, the shadows, the
/// background flash and the beat camera to the game scene being built.
void AddHazardsToGameScene(engine::World& world, GameSceneHandles& handles);

}  // namespace tiltstreak
