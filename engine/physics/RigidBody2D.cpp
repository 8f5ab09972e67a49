/*
 * Gives a scene object a Box2D body that is made on first need and kept in step with the object's
 * transform through the shared `link`. Whichever caller comes first, a hook, a setter or a
 * collider, gets the body from `EnsureBody`, and later calls reuse it. The body pointer counts
 * only while `system` is still set, so code that uses it checks both. Getters never create a body;
 * they fall back to the transform or to zero.
 */
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/TriggerPass.h"

namespace engine {

namespace {
b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

RigidBody2D::RigidBody2D(const RigidBody2DDef& def) : def(def) {}

RigidBody2D::~RigidBody2D() {
    ReleaseBody();
}

b2Body* RigidBody2D::EnsureBody() {
    // This test has to precede the reuse of `link.body` below, which would otherwise return a
    // pointer into a freed world.
    if (!system) {
        // A body made earlier belongs to a system that is gone with its world.
        link.body = nullptr;
        system = PhysicsSystem::Find(*this, missingReported);
        if (!system)
            return nullptr;
    }
    if (link.body != nullptr)
        return link.body;

    b2BodyDef bd;
    bd.type = ToBox2D(def.type);
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    // A collider can ask for the body while the object is inactive, so the body starts out
    // matching the object's state.
    bd.enabled = Object().ActiveInHierarchy();
    system->CreateLinkedBody(bd, link, GetTransform(), def.type != BodyType::Static);
    ApplyMass();
    return link.body;
}

void RigidBody2D::ReleaseBody() {
    // Destroying the body frees its fixtures and joints, and the listener tells their components;
    // its triggers are the engine's own and are told here.
    if (link.body != nullptr && system) {
        system->Triggers().BodyGone(link);
        system->B2().DestroyBody(link.body);
    }
    // Clearing the pointer makes a second call harmless: `OnDestroy` and the destructor both come
    // here.
    link.body = nullptr;
}

void RigidBody2D::ApplyMass() {
    b2Body* body = link.body;
    if (body == nullptr || !system || def.type != BodyType::Dynamic)
        return;
    // Box2D derives mass from shape areas; keep the distribution (centre, inertia) and rescale it
    // to the set mass.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // If the shapes give mass 4 and inertia 2 and the set mass is 1, the factor is 0.25 and the
    // inertia becomes 0.5. Without shape mass the factor is 0, which avoids a division by zero and
    // leaves no inertia.
    const float factor = data.mass > 0.0f ? def.mass / data.mass : 0.0f;
    data.I *= factor;
    data.mass = def.mass;
    body->SetMassData(&data);
}

void RigidBody2D::AdoptColliders(SceneObject& object) {
    for (Collider2D* collider : object.GetAll<Collider2D>()) {
        // Detached colliders are left alone, and those already on this body keep their shapes and
        // contacts.
        if (collider->IsAttached() && collider->AttachedRigidBody() != this) {
            collider->Detach();
            collider->Attach();
        }
    }
    for (SceneObject* child : object.Children()) {
        if (child->Get<RigidBody2D>() == nullptr)
            AdoptColliders(*child);
    }
}

void RigidBody2D::OnCreate() {
    if (EnsureBody() != nullptr)
        AdoptColliders(Object());
}

void RigidBody2D::OnActivate() {
    if (b2Body* body = EnsureBody()) {
        body->SetEnabled(true);
        // The physics step skips disabled bodies, so a move made while the object was inactive is
        // caught up here.
        PhysicsSystem::PushIfMoved(link);
    }
}

void RigidBody2D::OnDeactivate() {
    if (link.body != nullptr && system)
        link.body->SetEnabled(false);
}

void RigidBody2D::OnDestroy() {
    ReleaseBody();
}

Vector2 RigidBody2D::Velocity() const {
    if (link.body == nullptr || !system)
        return {};
    const b2Vec2 v = link.body->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vector2 velocity) {
    if (b2Body* body = EnsureBody())
        body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

Vector2 RigidBody2D::Position() const {
    if (link.body == nullptr || !system)
        return GetTransform().Position().xy();
    const b2Vec2 p = link.body->GetPosition();
    return {p.x, p.y};
}

void RigidBody2D::SetPosition(Vector2 position) {
    Transform& t = GetTransform();
    t.SetPosition(Vector3(position.x, position.y, t.Position().z));
    if (b2Body* body = EnsureBody()) {
        body->SetTransform(b2Vec2(position.x, position.y), body->GetAngle());
        body->SetAwake(true);
        link.position = position;
        link.angle = body->GetAngle();
        // Read after the transform was set, so the next step sees matching versions and does not
        // push this move again.
        link.version = t.Version();
    }
}

float RigidBody2D::Rotation() const {
    if (link.body == nullptr || !system)
        return GetTransform().Rotation().ZDegrees();
    return link.body->GetAngle() * Mathf::rad2Deg;
}

void RigidBody2D::AddForce(Vector2 force, ForceMode mode) {
    b2Body* body = EnsureBody();
    if (body == nullptr || def.type != BodyType::Dynamic)
        return;
    // Box2D keeps the force until the end of the next step, which is what "over one step" means.
    if (mode == ForceMode::Force) {
        // With force 10, mass 2 and a 0.02 s step the speed changes by 0.1; as an impulse the same
        // 10 changes it by 5.
        body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    } else {
        body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    }
}

bool RigidBody2D::IsSimulated() const {
    return link.body != nullptr && system && link.body->IsEnabled();
}

}  // namespace engine
