#pragma once

#include "engine/core/Core.h"

namespace engine {
class Camera;
}

namespace tiltstreak {

class PlayerScript;

/// Moves the player's body with the steering input and keeps the whole body on screen.
class PlayerMovementScript : public engine::Behaviour {
public:
    engine::Ref<PlayerScript> playerScript;
    /// World x of the screen's right edge and world y of its top edge (camera at the origin).
    engine::Vector2 screenLimits{};
    engine::Ref<engine::Camera> cam;
    /// World units: the body's radius, kept inside the screen limits as well as its centre.
    float bodyRadius = 0.0f;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace tiltstreak
