#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/detail/BodyLink.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;
class RigidBody2D;

/// Settings shared by every collider shape.
struct Collider2DDef {
    /// Shape centre in the object's local space (world units before scaling).
    Vector2 offset{};
    /// A trigger (sensor) reports overlaps through the trigger hooks and never pushes.
    bool isTrigger = false;
    /// The layers this collider belongs to.
    uint16_t categoryBits = 0x0001;
    /// The layers it touches; two colliders meet only when each one's mask has the other's
    /// category.
    uint16_t maskBits = 0xFFFF;
    float friction = 0.4f;
    /// Bounciness, 0..1.
    float restitution = 0.0f;
};

/// Base of the collider shapes. On an object with a rigid body, or below one, the shape belongs
/// to that body at its offset from it; elsewhere the collider gets a static body of its own.
/// The shape takes the object's lossy scale when it is made (creation, re-enabling); later scale
/// changes need the collider switched off and on.
///
/// Contacts: enter once in the step the shapes first touch, stay once in every later physics step
/// while they touch, exit once when they separate. Two colliders meet only if at least one
/// belongs to a dynamic body (so static and kinematic ones never report each other). A collider
/// switched off, or whose object is deactivated or destroyed, leaves its contacts silently: no
/// further hook of any phase, exit included, for either side.
class Collider2D : public Behaviour {
public:
    explicit Collider2D(const Collider2DDef& def);
    ~Collider2D() override;

    /// Shape centre in local space (world units before scaling).
    Vector2 Offset() const { return def.offset; }
    uint16_t CategoryBits() const { return def.categoryBits; }
    uint16_t MaskBits() const { return def.maskBits; }
    /// The rigid body this collider is part of; nullptr for a static collider.
    RigidBody2D* AttachedRigidBody() const;
    /// True while its shape takes part in the simulation (never for one that can meet nothing).
    bool IsAttached() const { return fixture != nullptr || triggerProxy >= 0; }
    /// False when its category or its mask is 0: such a collider has no shape in the simulation
    /// and adds nothing to its body's mass distribution (the body keeps its set mass).
    bool CanMeetAnything() const { return def.categoryBits != 0 && def.maskBits != 0; }

    /// The concrete shape in its body's frame (world units, radians).
    struct ShapeGeometry {
        bool circle = true;
        Vector2 center{};
        /// Circles only.
        float radius = 0.0f;
        /// Boxes only: half the width and height, and the turn about the centre.
        Vector2 halfExtents{};
        float angle = 0.0f;
    };

    // Hooks.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

protected:
    /// Where the shape sits in its body's frame: the object's origin (world units), its turn
    /// (radians) and its lossy scale.
    struct ShapePose {
        Vector2 center{};
        float angle = 0.0f;
        Vector2 scale{1.0f, 1.0f};
    };
    /// Where the shape lies for the given pose.
    virtual ShapeGeometry Geometry(const ShapePose& pose) const = 0;
    /// The offset scaled and turned with the pose: the shape's centre in its body's frame.
    Vector2 ShapeCenter(const ShapePose& pose) const;
    /// Rebuilds the shape after a change of its settings.
    void Rebuild();

private:
    friend class PhysicsSystem;
    friend class ContactTracker;
    friend class RigidBody2D;
    friend class TriggerPass;

    void Attach();
    void Detach();
    /// The body went away with its shapes.
    void FixtureLost();
    /// The body this collider's shape is on, or nullptr while detached.
    b2Body* Body() const;

    Collider2DDef def;
    Ref<PhysicsSystem> system;
    Ref<RigidBody2D> attachedRigidBody;
    // Solid shapes live in the simulation; triggers in the physics system's own trigger pass.
    b2Fixture* fixture = nullptr;
    int32_t triggerProxy = -1;
    b2Body* triggerBody = nullptr;
    // New from the system on every attach, so contact events recorded for an earlier shape go
    // stale and no two shapes ever share one.
    uint64_t serial = 0;
    // A static body of its own, when no rigid body is above it.
    BodyLink ownLink;
    bool missingReported = false;
};

}  // namespace engine
