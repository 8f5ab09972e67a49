#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

struct SceneOptions;

/// The menu scene (build index 0): the main, shop, settings and controls pages, the coin pill,
/// the level rewards with their gift pop-up, and the scene's services.
class MenuScene {
public:
    /// Builds the scene's objects into `world` (a scene builder).
    static void Build(engine::World& world, const SceneOptions& options);
};

}  // namespace tiltstreak
