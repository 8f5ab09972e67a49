#pragma once

#include "engine/core/Core.h"

namespace engine {
class RigidBody2D;
class SpriteRenderer;
}  // namespace engine

namespace tiltstreak {

/// A side-view sample player: runs on the horizontal axis and jumps on W or the up arrow, up to
/// `maxJump` times before it counts as airborne.
class GameArchPlayer : public engine::Behaviour {
public:
    /// World units per second.
    float playerSpeed = 5.0f;
    /// Newton-seconds of the upward jump impulse.
    float jumpSpeed = 5.0f;
    int maxJump = 2;
    int jumpCounter = 0;
    bool grounded = true;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::RigidBody2D> rb;

    /// Landing, bound to a contact event of the scene.
    void touchGround();

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
