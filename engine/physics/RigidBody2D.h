#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/detail/BodyLink.h"

namespace engine {

class PhysicsSystem;

enum class BodyType {
    /// Moved by forces, velocity and contacts.
    Dynamic,
    /// Moved by its velocity only; pushes dynamic bodies, ignores forces.
    Kinematic,
    /// Never moves on its own.
    Static,
};

enum class ForceMode {
    /// Spread over the next physics step: dv = F x step / mass.
    Force,
    /// Applied at once: dv = F / mass.
    Impulse,
};

/// Settings a rigid body is built from.
struct RigidBody2DDef {
    BodyType type = BodyType::Dynamic;
    /// Kilograms; the body's mass whatever the size of its colliders.
    float mass = 1.0f;
    /// Multiplies the physics system's gravity for this body.
    float gravityScale = 1.0f;
    /// Per second; 0 keeps velocity undamped.
    float linearDamping = 0.0f;
    /// Per second.
    float angularDamping = 0.0f;
    bool fixedRotation = false;
    /// Continuous collision against other dynamic bodies, for fast movers.
    bool bullet = false;
};

/// A 2D physics body for its scene object. Colliders on the object and on its descendants (down
/// to the next rigid body) become its shapes. Deactivating the object takes the body out of the
/// simulation until it is active again; destroying the object destroys the body.
/// One step moves a body at most 2 world units (100 units/s at the 0.02 s step).
class RigidBody2D : public Component {
public:
    explicit RigidBody2D(const RigidBody2DDef& def = {});
    ~RigidBody2D() override;

    // State.
    /// World units per second.
    Vector2 Velocity() const;
    /// World units per second.
    void SetVelocity(Vector2 velocity);
    /// World position of the body (world units).
    Vector2 Position() const;
    /// Moves the body and its transform at once (world units); contacts update at the next step.
    void SetPosition(Vector2 position);
    /// World rotation in degrees, counter-clockwise.
    float Rotation() const;

    // Forces.
    /// Newtons over the next physics step (Force) or newton-seconds at once (Impulse), at the
    /// centre of mass; only dynamic bodies respond.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);

    // Settings.
    /// Kilograms, exactly as set.
    float Mass() const { return def.mass; }
    BodyType Type() const { return def.type; }
    /// False while the object is inactive or before the body exists.
    bool IsSimulated() const;

    // Hooks.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class PhysicsSystem;

    /// The Box2D body, made on first use (a collider may ask before this component's creation).
    b2Body* EnsureBody();
    void ReleaseBody();
    /// Re-applies the set mass after the colliders changed.
    void ApplyMass();
    /// Moves colliders of this subtree that were attached elsewhere onto this body.
    void AdoptColliders(SceneObject& object);

    RigidBody2DDef def;
    Ref<PhysicsSystem> system;
    BodyLink link;
    bool missingReported = false;
};

}  // namespace engine
