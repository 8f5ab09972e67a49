#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

/// Registers the game's scenes by build index: 0 the menu, 1 the game.
void RegisterGameScenes(engine::World& world);

}  // namespace tiltstreak
