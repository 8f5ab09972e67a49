#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

struct SceneOptions;

/// Builds the menu scene (build index 0): the main, shop and settings panels, the coin label, the
/// level rewards with their gift pop-up, and the scene's services.
void BuildMenuScene(engine::World& world, const SceneOptions& options);

}  // namespace tiltstreak
