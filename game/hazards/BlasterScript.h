#pragma once

#include "engine/core/Core.h"
#include "engine/render/CameraShake.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace tiltstreak {

class PlayerScript;

/// An area hazard: warns, fires, stays harmful for one second and hurts the player at most once.
class BlasterScript : public engine::Behaviour {
public:
    engine::Ref<PlayerScript> player;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    /// Seconds (scaled) of repeated camera shake left for Shake.
    float shakeTime = 0.0f;
    bool canHurt = false;

    /// The life cycle: alert at 0 s, fire sound at 1 s, harmful from 1.5 s, gone at 2.5 s.
    engine::Routine PlayAudios();
    /// Shakes the camera once per frame while shakeTime lasts.
    engine::Routine Shake();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerStay(engine::Collider2D& other) override;

private:
    void Hit(engine::Collider2D& other);

    // The shakes of one blaster renew one another, so its frame after frame of them cannot pile
    // up into one large swing of the field.
    engine::CameraShake::Source shakeSource = 0;
};

}  // namespace tiltstreak
