#pragma once

#include <string>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class Game;
struct Hud;

/// The game scene's tutorial: dialogue boxes whose writers type the translated tutorial
/// sentences with their effect tags; Space or a tap on the box moves on, and after the last box
/// the dialogue closes. The launch machine waits for it.
/// The whole tutorial also leaves by itself after a while, since a phone has no Space key.
/// Hands the run controller the tutorial, so that it knows when the boxes are up.
class TutorialDialogue {
public:
    /// `steerKey` is the first sentence, which says how the front end steers.
    /// `continueKey` is the hint under each box, which says how to move on.
    static void Build(engine::World& world, const Hud& hud, Game& game,
                      const std::string& steerKey, const std::string& continueKey);
};

}  // namespace tiltstreak
