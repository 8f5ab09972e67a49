#pragma once

#include <string>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

/// The game scene's tutorial: dialogue boxes whose writers type the translated tutorial
/// sentences with their effect tags; Space or a tap on the box moves on, and after the last box
/// the dialogue closes. The launch machine waits for it.
/// The whole tutorial also leaves by itself after a while, since a phone has no Space key.
class TutorialDialogue {
public:
    /// Builds the tutorial under `hud` (a canvas element) and returns its root. `steerKey` is the
    /// first sentence, which says how the front end steers.
    static engine::SceneObject& Build(engine::World& world, engine::SceneObject& hud,
                                      const std::string& steerKey);
};

}  // namespace tiltstreak
