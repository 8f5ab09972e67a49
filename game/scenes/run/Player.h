#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

struct SceneOptions;

/// The player tagged "Player": a round body with its outline and face, the trail of sparks its
/// tilt draws (LineFX), the burst it leaves when it dies, and its scripts; its shadow on the
/// field; and the dress it wears from the shop's stored items (colour, face, styling, a trail
/// behind it), with the ItemHolder the styling looks the items up in.
class Player {
public:
    static engine::SceneObject& Build(engine::World& world, engine::SceneObject& field,
                                      const SceneOptions& options);
};

}  // namespace tiltstreak
