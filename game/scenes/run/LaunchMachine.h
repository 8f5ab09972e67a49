#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class Game;

/// The launch machine on the field: launchers around the portrait field, each aiming across it,
/// and the LauncherManager that plays random rhythms of launches, drawing by weight a blaster,
/// bait or one of two enemies from the hazard templates. Hands the run controller its machine.
class LaunchMachine {
public:
    static void Build(engine::World& world, engine::SceneObject& field, Game& game);
};

}  // namespace tiltstreak
