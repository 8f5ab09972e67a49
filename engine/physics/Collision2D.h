#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class RigidBody2D;
class SceneObject;

/// What a collision hook learns about a solid contact, seen from the receiving side. The pointers
/// are valid for the duration of the hook only; keep a `Ref` to anything needed later.
struct Collision2D {
    /// The other party's collider.
    Collider2D* collider = nullptr;
    /// The receiving side's own collider.
    Collider2D* otherCollider = nullptr;
    /// The other party's scene object.
    SceneObject* gameObject = nullptr;
    /// The rigid body the other collider is attached to; nullptr for a static collider.
    RigidBody2D* rigidbody = nullptr;
    /// A world point of the contact (world units); valid when `hasPoint` (not on exit).
    Vector2 point{};
    /// Unit contact normal pointing from the own collider towards the other one.
    Vector2 normal{};
    bool hasPoint = false;
};

}  // namespace engine
