#pragma once

#include "engine/core/Core.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace tiltstreak {

/// Harmful prey look-alike fired across the field: costs the player a health point on touch and
/// bursts on its own when its shrinking shadow runs out.
class BaitScript : public engine::Behaviour {
public:
    /// Its local x scale is the bait's life clock.
    engine::Ref<engine::SceneObject> shadow;
    engine::Template baitPS;
    engine::Ref<engine::Animator> animator;
    /// The shadow loses shrinkSpeed / 100000 of scale per frame.
    float shrinkSpeed = 100.0f;
    float minScale = 0.3f;
    bool destroyed = false;

    /// Bursts the bait and removes it one scaled second later; only the first call acts.
    engine::Routine Destroy(bool playSound);
    /// One per-frame step of the life clock.
    engine::Routine Shrink();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace tiltstreak
