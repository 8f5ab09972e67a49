/*
 * Puts a collider's shape into Box2D, or into the separate trigger pass if it is a trigger, and
 * takes it out again. Activation leads to Attach, which finds the physics system, picks the body
 * (that of a RigidBody2D on the object or a parent, or else a static one of its own) and adds the
 * shape in that body's frame. Deactivation, destruction and the destructor lead to Detach, which
 * undoes this and can run repeatedly.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/detail/TriggerPass.h"

namespace engine {

namespace {
// The simulation's form of a shape; both kinds live side by side so either can be handed out.
struct B2Shape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    bool isCircle = true;

    explicit B2Shape(const Collider2D::ShapeGeometry& geometry) : isCircle(geometry.circle) {
        if (geometry.circle) {
            circle.m_p = b2Vec2(geometry.center.x, geometry.center.y);
            circle.m_radius = geometry.radius;
        } else {
            // Box2D takes half extents here, and the angle in radians.
            polygon.SetAsBox(geometry.halfExtents.x, geometry.halfExtents.y,
                             b2Vec2(geometry.center.x, geometry.center.y), geometry.angle);
        }
    }
    const b2Shape& Get() const {
        if (isCircle)
            return circle;
        return polygon;
    }
};
}  // namespace

Collider2D::Collider2D(const Collider2DDef& def) : def(def) {}

Collider2D::~Collider2D() {
    Detach();
}

RigidBody2D* Collider2D::AttachedRigidBody() const {
    return attachedRigidBody.get();
}

// A solid shape knows its body through the fixture; a trigger has no fixture, so its body is
// remembered separately.
b2Body* Collider2D::Body() const {
    if (fixture != nullptr)
        return fixture->GetBody();
    return triggerProxy >= 0 ? triggerBody : nullptr;
}

// Scales the offset, then turns it: offset (1, 0) at scale 2 and an angle of 90 degrees lands at
// (0, 2) from the pose's centre.
Vector2 Collider2D::ShapeCenter(const ShapePose& pose) const {
    const Vector2 offset{def.offset.x * pose.scale.x, def.offset.y * pose.scale.y};
    const float c = Mathf::Cos(pose.angle);
    const float s = Mathf::Sin(pose.angle);
    return {pose.center.x + c * offset.x - s * offset.y,
            pose.center.y + s * offset.x + c * offset.y};
}

void Collider2D::OnActivate() {
    if (IsEnabled())
        Attach();
}

void Collider2D::OnDeactivate() {
    Detach();
}

void Collider2D::OnDestroy() {
    Detach();
}

// A detached collider is left alone, since its next Attach reads the current values anyway.
void Collider2D::Rebuild() {
    if (!IsAttached())
        return;
    Detach();
    Attach();
}

void Collider2D::Attach() {
    if (IsAttached() && system)
        return;
    // With no system to give them back to, old handles are only forgotten, not destroyed, before
    // looking for a system again.
    if (!system) {
        fixture = nullptr;
        triggerProxy = -1;
        triggerBody = nullptr;
        ownLink.body = nullptr;
        system = PhysicsSystem::Find(*this, missingReported);
        if (!system)
            return;
    }

    Transform& t = GetTransform();
    const Vector3 lossy = t.LossyScale();
    ShapePose pose;
    pose.scale = {lossy.x, lossy.y};
    b2Body* body = nullptr;
    RigidBody2D* rigidBody = Object().GetInParent<RigidBody2D>();
    if (rigidBody != nullptr)
        body = rigidBody->EnsureBody();
    if (body != nullptr) {
        attachedRigidBody = rigidBody;
        if (&rigidBody->Object() != &Object()) {
            // Placed from the two transforms, which is where the body goes at the next step.
            const Transform& bt = rigidBody->GetTransform();
            // The offset is turned into the body's frame but not divided by its scale, because
            // Box2D bodies have none; the shape itself carries the scale.
            const Vector3 local = bt.Rotation().Inverse().Rotate(t.Position() - bt.Position());
            pose.center = local.xy();
            pose.angle = (t.Rotation().ZDegrees() - bt.Rotation().ZDegrees()) * Mathf::deg2Rad;
        }
    } else if (!CanMeetAnything()) {
        attachedRigidBody.Reset();
        return;
    } else {
        attachedRigidBody.Reset();
        b2BodyDef bd;
        bd.type = b2_staticBody;
        body = system->CreateLinkedBody(bd, ownLink, t, false);
    }

    // A shape no layer can touch would only cost broad-phase pair tests against every shape it
    // overlaps; it stays out of the simulation.
    if (!CanMeetAnything())
        return;

    const B2Shape shape(Geometry(pose));
    serial = system->NextSerial();
    if (def.isTrigger) {
        // Triggers add no weight and stay out of the simulation's broad phase.
        triggerProxy = system->Triggers().Add(*this, *body, shape.Get());
        triggerBody = body;
        return;
    }
    b2FixtureDef fd;
    fd.shape = &shape.Get();
    fd.friction = def.friction;
    fd.restitution = def.restitution;
    // Solid shapes share the body's mass by area.
    fd.density = 1.0f;
    fd.filter.categoryBits = def.categoryBits;
    fd.filter.maskBits = def.maskBits;
    // Lets code that is handed the fixture get back to this collider.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = body->CreateFixture(&fd);
    // A new fixture changes the body's mass, so it is set again.
    if (rigidBody != nullptr)
        rigidBody->ApplyMass();
}

void Collider2D::Detach() {
    if (system) {
        if (triggerProxy >= 0)
            system->Triggers().Remove(triggerProxy);
        if (fixture != nullptr)
            fixture->GetBody()->DestroyFixture(fixture);
        // Only a collider without a rigid body has its own static body. The trigger pass is told
        // while the body still exists.
        if (ownLink.body != nullptr) {
            system->Triggers().BodyGone(ownLink);
            system->B2().DestroyBody(ownLink.body);
        }
    }
    fixture = nullptr;
    triggerProxy = -1;
    triggerBody = nullptr;
    ownLink.body = nullptr;
    // Comes after the fixture is destroyed, so that the mass no longer counts this shape.
    if (RigidBody2D* rigidBody = attachedRigidBody.get())
        rigidBody->ApplyMass();
    attachedRigidBody.Reset();
}

// Forgets the handles without destroying anything, for a fixture that is already gone; calling
// Detach instead would destroy it a second time.
void Collider2D::FixtureLost() {
    fixture = nullptr;
    triggerProxy = -1;
    triggerBody = nullptr;
    attachedRigidBody.Reset();
}

}  // namespace engine
