/*
 * Moves the object through its transform each frame from the horizontal axis, and jumps by an
 * impulse on its rigid body. `jumpCounter` and `grounded` together limit the jumps, and
 * touchGround sets `grounded` again.
 */
#include "game/persistence/GameArchPlayer.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace tiltstreak {

void GameArchPlayer::OnCreate() {
    spriteRenderer = Get<engine::SpriteRenderer>();
    rb = Get<engine::RigidBody2D>();
}

void GameArchPlayer::OnFrame() {
    const float h = engine::Input::GetAxis("Horizontal");
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() +
                          transform.Right() * (h * playerSpeed * engine::Time::deltaTime()));
    // With no horizontal input neither branch runs, so the sprite keeps facing the way it last
    // moved.
    if (spriteRenderer && h < 0)
        spriteRenderer->SetFlipX(true);
    else if (spriteRenderer && h > 0)
        spriteRenderer->SetFlipX(false);
    const bool jumpPressed = engine::Input::GetKeyDown(engine::Key::W) ||
                             engine::Input::GetKeyDown(engine::Key::UpArrow);
    if (jumpPressed && grounded) {
        jumpCounter += 1;
        // With `maxJump` at 2, the first press raises the counter to 1 and leaves `grounded` set;
        // the second reaches 2, clears both and still jumps.
        if (jumpCounter >= maxJump) {
            grounded = false;
            jumpCounter = 0;
        }
        if (rb)
            rb->AddForce({0.0f, jumpSpeed}, engine::ForceMode::Impulse);
    }
}

void GameArchPlayer::touchGround() {
    engine::Log::Info("touched the ground");
    grounded = true;
}

}  // namespace tiltstreak
