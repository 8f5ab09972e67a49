#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace GameArchitecture {
class GameManager;
}

namespace tiltstreak {

/// The run's main camera and what it does to the picture: the field's backdrop in a deep shade of
/// the menu's theme, which flashes the theme's warning colour on a hit (DynamicBackground), and
/// a ring that pulses with the music's beat (DynamicCamera).
class CameraEffects {
public:
    /// `manager`: this scene's game manager, whose named colours the flash reads.
    static engine::SceneObject& Build(engine::World& world, GameArchitecture::GameManager& manager);
};

}  // namespace tiltstreak
