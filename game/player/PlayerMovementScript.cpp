#include "game/player/PlayerMovementScript.h"

#include <algorithm>

#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/player/PlayerScript.h"

namespace tiltstreak {

void PlayerMovementScript::OnCreate() {
    playerScript = Get<PlayerScript>();
    cam = engine::Camera::Main();
    if (!cam)
        return;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    screenLimits.x = cam->ScreenToWorldPoint({width, 0.0f, 0.0f}).x;
    screenLimits.y = cam->ScreenToWorldPoint({0.0f, height, 0.0f}).y;
}

void PlayerMovementScript::OnFrame() {
    const engine::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({std::clamp(position.x, -screenLimits.x, screenLimits.x),
                                std::clamp(position.y, -screenLimits.y, screenLimits.y), 0.0f});
}

void PlayerMovementScript::OnPhysicsStep() {
    if (!playerScript)
        return;
    if (auto* body = Get<engine::RigidBody2D>())
        body->SetVelocity(playerScript->moveInput * playerScript->moveSpeed);
}

}  // namespace tiltstreak
