#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class b2Joint;

namespace engine {

class PhysicsSystem;
class RigidBody2D;

/// Settings a hinge is built from.
struct HingeJoint2DDef {
    /// The body hinged to; nullptr pins the hinge to the world at the anchor's world point.
    RigidBody2D* connectedBody = nullptr;
    /// The pivot in the own body's frame (world units, unscaled).
    Vector2 anchor{};
    /// The pivot in the connected body's frame, used when `autoConfigureConnectedAnchor` is off.
    Vector2 connectedAnchor{};
    /// Places the connected anchor where the own anchor is when the joint is made.
    bool autoConfigureConnectedAnchor = true;
    /// Lets the two hinged bodies collide with each other.
    bool enableCollision = false;
    bool useLimits = false;
    /// Degrees relative to the bodies' angle difference when the joint is made.
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;
    bool useMotor = false;
    /// Degrees per second.
    float motorSpeed = 0.0f;
    /// Newton-metres.
    float maxMotorTorque = 0.0f;
};

/// A revolute joint between the object's rigid body (required on the same object) and
/// `connectedBody`. It exists while the component is active and enabled; destroying either body
/// removes it until `SetConnectedBody` makes a new one.
class HingeJoint2D : public Behaviour {
public:
    explicit HingeJoint2D(const HingeJoint2DDef& def = {});
    ~HingeJoint2D() override;

    RigidBody2D* ConnectedBody() const;
    /// Re-hinges to `body` (nullptr: to the world) at the anchor's current world point.
    void SetConnectedBody(RigidBody2D* body);
    /// True while the joint takes part in the simulation.
    bool IsConnected() const { return joint != nullptr; }

    // Hooks.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    void MakeJoint();
    void ReleaseJoint();

    HingeJoint2DDef def;
    Ref<RigidBody2D> connectedBody;
    Ref<PhysicsSystem> system;
    b2Joint* joint = nullptr;
};

}  // namespace engine
