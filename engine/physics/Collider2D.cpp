#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2DDef& def) : def(def) {}

Collider2D::~Collider2D() {
    Detach();
}

RigidBody2D* Collider2D::AttachedRigidBody() const {
    return attachedRigidBody.get();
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

void Collider2D::Rebuild() {
    if (fixture == nullptr)
        return;
    Detach();
    Attach();
}

void Collider2D::Attach() {
    if (fixture != nullptr && system)
        return;
    if (!system) {
        fixture = nullptr;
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
            const Vector3 local = bt.Rotation().Inverse().Rotate(t.Position() - bt.Position());
            pose.center = local.xy();
            pose.angle = (t.Rotation().ZDegrees() - bt.Rotation().ZDegrees()) * Mathf::Deg2Rad;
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

    b2FixtureDef fd;
    fd.friction = def.friction;
    fd.restitution = def.restitution;
    fd.isSensor = def.isTrigger;
    // Triggers add no weight; solid shapes share the body's mass by area.
    fd.density = def.isTrigger ? 0.0f : 1.0f;
    fd.filter.categoryBits = def.categoryBits;
    fd.filter.maskBits = def.maskBits;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = MakeFixture(*body, pose, fd);
    ++serial;
    if (rigidBody != nullptr)
        rigidBody->ApplyMass();
}

void Collider2D::Detach() {
    if (system) {
        if (fixture != nullptr)
            fixture->GetBody()->DestroyFixture(fixture);
        if (ownLink.body != nullptr)
            system->B2().DestroyBody(ownLink.body);
    }
    fixture = nullptr;
    ownLink.body = nullptr;
    if (RigidBody2D* rigidBody = attachedRigidBody.get())
        rigidBody->ApplyMass();
    attachedRigidBody.Reset();
}

void Collider2D::FixtureLost() {
    fixture = nullptr;
    attachedRigidBody.Reset();
}

}  // namespace engine
