#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

struct Hud;

/// The streak: its StreakSystem on the field, the timer slider under the score with sparks at the
/// end of its fill, and the label that counts the streak. The slider pops in on "start" and
/// shrinks away on "end"; the label pops in on "enable", bumps on "streak" and shrinks away on
/// "disable".
class Streak {
public:
    static void Build(engine::World& world, const Hud& hud, engine::SceneObject& field);
};

}  // namespace tiltstreak
