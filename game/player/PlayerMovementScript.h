#pragma once

#include "engine/core/Core.h"

namespace engine {
class Camera;
}

namespace tiltstreak {

class PlayerScript;

/// Moves the player's body with the steering input and keeps the player on screen.
class PlayerMovementScript : public engine::Behaviour {
public:
    engine::Ref<PlayerScript> playerScript;
    /// World x of the screen's right edge and world y of its top edge (camera at the origin).
    engine::Vector2 screenLimits{};
    engine::Ref<engine::Camera> cam;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace tiltstreak
