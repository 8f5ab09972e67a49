#pragma once

#include "game/scenes/SceneOptions.h"

namespace engine {
class World;
}

namespace tiltstreak {

/// Registers the game's scenes by build index: 0 the menu, 1 the game. Registering again with
/// other options takes effect at the next scene load.
void RegisterGameScenes(engine::World& world, const SceneOptions& options = {});

}  // namespace tiltstreak
