#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

struct SceneOptions;

/// The game scene (build index 1): one run with its field, player, screen, panels and services.
class GameScene {
public:
    /// Builds the scene's objects into `world` (a scene builder).
    static void Build(engine::World& world, const SceneOptions& options);
};

}  // namespace tiltstreak
