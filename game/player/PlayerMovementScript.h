#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Camera;
class RectTransform;
}

namespace tiltstreak {

class PlayerScript;

/// Moves the player's body with the steering input and keeps the whole drawn body on screen and
/// off the HUD's buttons and gauges.
class PlayerMovementScript : public engine::Behaviour {
public:
    engine::Ref<PlayerScript> playerScript;
    /// World x of the screen's right edge and world y of its top edge (camera at rest at the
    /// origin), taken again every frame, so a new screen shape applies at once.
    engine::Vector2 screenLimits{};
    engine::Ref<engine::Camera> cam;
    /// World units: the body's radius, kept inside the screen limits as well as its centre.
    float bodyRadius = 0.0f;
    /// Scene data, world units kept free beyond the body's radius: the drawn rim, and room for
    /// the camera's shake so the body never leaves the sight.
    float edgeMargin = 0.0f;
    /// Scene data: HUD elements the body never goes under (it is pushed out sideways or down).
    std::vector<engine::Ref<engine::RectTransform>> keepClearOf;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    /// The camera's half height at rest: its beat zoom does not move the limits.
    float restHalfHeight = 0.0f;

    void UpdateScreenLimits();
    /// `position` pushed out of every element of keepClearOf, by `reach` around it.
    engine::Vector2 ClearOfHud(engine::Vector2 position, float reach) const;
};

}  // namespace tiltstreak
