#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

/// The game scene's debug panel: a small label in the top-left corner written through its
/// DebugManager (the player shows its tilt shake there). The game manager shows it only in
/// debug mode.
class DebugPanel {
public:
    static engine::SceneObject& Build(engine::World& world, engine::SceneObject& hud);
};

}  // namespace tiltstreak
