/*
 * Applies PlayerScript's input as velocity in each physics step and pulls the position back inside
 * the screen every frame. The limits and the radius are measured once at creation, so a later
 * change of screen size or scale does not reach them.
 */
#include "game/player/PlayerMovementScript.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/player/PlayerScript.h"

namespace tiltstreak {

void PlayerMovementScript::OnCreate() {
    playerScript = Get<PlayerScript>();
    cam = engine::Camera::Main();
    // Without a camera the limits stay at zero, and OnFrame then holds the player at the origin.
    if (!cam)
        return;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    screenLimits.x = cam->ScreenToWorldPoint({width, 0.0f, 0.0f}).x;
    screenLimits.y = cam->ScreenToWorldPoint({0.0f, height, 0.0f}).y;
    if (const auto* circle = Get<engine::CircleCollider2D>()) {
        const engine::Vector3 scale = GetTransform().LocalScale();
        // The larger axis counts: radius 0.5 scaled 2 by 1 gives 1.
        bodyRadius = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    }
}

void PlayerMovementScript::OnFrame() {
    // The centre alone on screen let the player sit mostly off it in a corner, out of reach.
    const float limitX = std::max(0.0f, screenLimits.x - bodyRadius);
    // Stopping at 0 keeps the clamp range valid when the body is larger than half the screen.
    const float limitY = std::max(0.0f, screenLimits.y - bodyRadius);
    const engine::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition(
        {std::clamp(position.x, -limitX, limitX), std::clamp(position.y, -limitY, limitY), 0.0f});
}

void PlayerMovementScript::OnPhysicsStep() {
    if (!playerScript)
        return;
    if (auto* body = Get<engine::RigidBody2D>())
        body->SetVelocity(playerScript->moveInput * playerScript->moveSpeed);
}

}  // namespace tiltstreak
