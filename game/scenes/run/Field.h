#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class Game;

/// The play field: the world-space root "Field" with the frame around it, which fades out when
/// the run ends ("disappear"), and the rotating platform the player starts on with its shadow.
/// The other builders put the field's moving parts under the root. Hands the run controller the
/// frame.
class Field {
public:
    /// Half the height the main camera shows, in world units.
    static constexpr float cameraHalfHeight = 5.0f;
    /// Sprites of the field are drawn at this many pixels per world unit.
    static constexpr float pixelsPerUnit = 200.0f;

    static engine::SceneObject& Build(engine::World& world, Game& game);
};

}  // namespace tiltstreak
