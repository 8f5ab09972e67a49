#pragma once

#include "engine/core/Color.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace tiltstreak {

/// The objects the launch machine clones: a blaster dropped on the field, bait and two enemy
/// kinds fired across it, and their burst effects.
class HazardTemplates {
public:
    /// Collision layer of every hazard: they meet the player's layer only, never each other.
    static constexpr unsigned hazardLayer = 0x0002;
    static constexpr unsigned playerLayer = 0x0001;

    /// A square area (1.4 world units) that blinks while it warns and glows while harmful.
    static engine::Template Blaster();
    /// A spinning spiked ball tagged "Bait".
    static engine::Template Bait();
    /// A small wobbling box with a face, tagged "Enemy", worth 1.
    static engine::Template Enemy();
    /// A bigger, heavier and slower enemy worth 3.
    static engine::Template BigEnemy();
    /// Draws `sprite` on `object` tinted `color`, in sorting order `order`.
    static engine::SpriteRenderer& AddSprite(engine::SceneObject& object,
                                             const engine::Sprite& sprite,
                                             const engine::Color& color, int order);
    /// A one-shot burst of particles in `color` that removes itself.
    static engine::Template Burst(const engine::Color& color, int count);
};

}  // namespace tiltstreak
