/*
 * Builds and removes a Box2D revolute joint as the component becomes active or inactive.
 * Activation and a change of connected body lead to MakeJoint, which makes sure both bodies exist
 * and stand where their transforms are before it derives the anchors; every teardown path shares
 * ReleaseJoint. The joint belongs to the system's Box2D world, so its pointer counts only while
 * the system Ref is set.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"

namespace engine {

HingeJoint2D::HingeJoint2D(const HingeJoint2DDef& def)
    : def(def), connectedBody(def.connectedBody) {
    // The Ref holds the connection from here on; a raw copy could dangle.
    this->def.connectedBody = nullptr;
}

HingeJoint2D::~HingeJoint2D() {
    ReleaseJoint();
}

RigidBody2D* HingeJoint2D::ConnectedBody() const {
    return connectedBody.get();
}

void HingeJoint2D::OnActivate() {
    if (IsEnabled())
        MakeJoint();
}

void HingeJoint2D::OnDeactivate() {
    ReleaseJoint();
}

void HingeJoint2D::OnDestroy() {
    ReleaseJoint();
}

void HingeJoint2D::SetConnectedBody(RigidBody2D* body) {
    connectedBody = body;
    ReleaseJoint();
    if (IsActiveAndEnabled())
        MakeJoint();
}

void HingeJoint2D::MakeJoint() {
    // A live joint is kept. If the system is gone, the joint went with it, so the stale pointer is
    // dropped without a destroy call.
    if (joint != nullptr && system)
        return;
    joint = nullptr;
    RigidBody2D* own = Object().Get<RigidBody2D>();
    if (own == nullptr) {
        Log::Error("HingeJoint2D on '" + Object().Name() + "' needs a RigidBody2D on its object");
        return;
    }
    b2Body* bodyA = own->EnsureBody();
    if (bodyA == nullptr)
        return;
    system = own->system;
    // The anchor is placed from where the objects are now, not where the last step left them.
    PhysicsSystem::PushIfMoved(own->link);
    b2Body* bodyB = &system->Ground();
    RigidBody2D* other = connectedBody.get();
    if (other != nullptr) {
        bodyB = other->EnsureBody();
        // Box2D needs two different bodies, so naming the own body as the connected one leaves the
        // hinge unmade.
        if (bodyB == nullptr || bodyB == bodyA)
            return;
        PhysicsSystem::PushIfMoved(other->link);
    }

    b2RevoluteJointDef jd;
    // Initialize turns one world point into both local anchors and takes the present angle
    // difference as the joint's zero. With the own body at 10 degrees and the other at 40, a lower
    // limit of -5 stops at a difference of 25.
    jd.Initialize(bodyA, bodyB, bodyA->GetWorldPoint(b2Vec2(def.anchor.x, def.anchor.y)));
    if (other != nullptr && !def.autoConfigureConnectedAnchor) {
        jd.localAnchorB.Set(def.connectedAnchor.x, def.connectedAnchor.y);
    }
    jd.collideConnected = def.enableCollision;
    jd.enableLimit = def.useLimits;
    jd.lowerAngle = def.lowerAngle * Mathf::deg2Rad;
    jd.upperAngle = def.upperAngle * Mathf::deg2Rad;
    jd.enableMotor = def.useMotor;
    jd.motorSpeed = def.motorSpeed * Mathf::deg2Rad;
    jd.maxMotorTorque = def.maxMotorTorque;
    // The destruction listener reads this back to clear `joint` when Box2D removes the joint along
    // with a body.
    jd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint = system->B2().CreateJoint(&jd);
}

void HingeJoint2D::ReleaseJoint() {
    if (joint != nullptr && system)
        system->B2().DestroyJoint(joint);
    joint = nullptr;
}

}  // namespace engine
