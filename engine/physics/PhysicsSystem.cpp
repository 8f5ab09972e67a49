#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/detail/BodyLink.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/TriggerPass.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

BodyLink* LinkOf(b2Body& body) {
    return reinterpret_cast<BodyLink*>(body.GetUserData().pointer);
}
}  // namespace

// Box2D reports contacts and implicit destructions through these callbacks.
class PhysicsSystem::Listener : public b2ContactListener, public b2DestructionListener {
public:
    explicit Listener(ContactTracker& contacts) : contacts(contacts) {}

    void BeginContact(b2Contact* contact) override { contacts.Began(*contact); }
    void EndContact(b2Contact* contact) override { contacts.Ended(*contact); }

    // A destroyed body takes its fixtures and joints along; their components must forget them.
    void SayGoodbye(b2Fixture* fixture) override {
        if (auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)) {
            collider->FixtureLost();
        }
    }
    void SayGoodbye(b2Joint* joint) override {
        if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
            hinge->joint = nullptr;
        }
    }

private:
    ContactTracker& contacts;
};

PhysicsSystem::PhysicsSystem(Vector2 gravity)
    : b2(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      contacts(std::make_unique<ContactTracker>()),
      triggers(std::make_unique<TriggerPass>()) {
    listener = std::make_unique<Listener>(*contacts);
    b2->SetContactListener(listener.get());
    b2->SetDestructionListener(listener.get());
    // A sleeping body is not tested against shapes made or moved next to it, so a trigger dropped
    // on a resting player would never report; bodies stay awake instead.
    b2->SetAllowSleeping(false);
    b2BodyDef groundDef;
    ground = b2->CreateBody(&groundDef);
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive the system see their Ref empty and leave the freed bodies alone.
    ReleaseHandle();
}

PhysicsSystem* PhysicsSystem::Find(const Component& user, bool& reported) {
    PhysicsSystem* found = user.Object().GetWorld().GetSystem<PhysicsSystem>();
    if (found == nullptr && !reported) {
        reported = true;
        Log::Error(std::string(user.TypeName()) + " on '" + user.Object().Name() +
                   "': the world has no PhysicsSystem");
    }
    return found;
}

b2Body* PhysicsSystem::CreateLinkedBody(b2BodyDef& def, BodyLink& link, Transform& transform,
                                        bool writesBack) {
    const Vector3 position = transform.Position();
    def.position.Set(position.x, position.y);
    def.angle = transform.Rotation().ZDegrees() * Mathf::deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.transform = &transform;
    link.position = position.xy();
    link.angle = def.angle;
    link.version = transform.Version();
    link.writesBack = writesBack;
    link.firstTrigger = -1;
    link.body = b2->CreateBody(&def);
    return link.body;
}

void PhysicsSystem::SetGravity(Vector2 gravity) {
    b2->SetGravity(b2Vec2(gravity.x, gravity.y));
}

size_t PhysicsSystem::BodyCount() const {
    return static_cast<size_t>(b2->GetBodyCount() - 1);
}

size_t PhysicsSystem::TouchingContactCount() const {
    size_t count = 0;
    for (const b2Contact* c = b2->GetContactList(); c != nullptr; c = c->GetNext()) {
        if (c->IsTouching())
            ++count;
    }
    return count + triggers->TouchingCount();
}

void PhysicsSystem::PushPose(BodyLink& link) {
    const Vector3 position = link.transform->Position();
    // Keep the body's winding so hinge angles do not jump by a full turn.
    const float turn = link.transform->Rotation().ZDegrees() * Mathf::deg2Rad;
    const float angle = link.angle + std::remainder(turn - link.angle, 2.0f * Mathf::pi);
    link.position = position.xy();
    link.angle = angle;
    link.version = link.transform->Version();
    link.body->SetTransform(b2Vec2(position.x, position.y), angle);
    link.body->SetAwake(true);
}

void PhysicsSystem::PushIfMoved(BodyLink& link) {
    if (link.body == nullptr || link.transform->Version() == link.version)
        return;
    const Vector2 position = link.transform->Position().xy();
    const float turn = link.transform->Rotation().ZDegrees() * Mathf::deg2Rad;
    // A parent's change bumps the version too; only a real change of the world pose counts.
    constexpr float tolerance = 1e-5f;
    const bool same = std::abs(position.x - link.position.x) < tolerance &&
                      std::abs(position.y - link.position.y) < tolerance &&
                      std::abs(std::remainder(turn - link.angle, 2.0f * Mathf::pi)) < tolerance;
    if (same) {
        link.version = link.transform->Version();
        return;
    }
    PushPose(link);
}

void PhysicsSystem::WriteBack(BodyLink& link) {
    const b2Vec2 p = link.body->GetPosition();
    Transform& t = *link.transform;
    // The depth stays. At the top of the scene it is the local one: asking for the world pose
    // would work it out only to drop it, and then the change would have to tell the children.
    const float z = t.IsRoot() ? t.LocalPosition().z : t.Position().z;
    t.SetPositionAndRotation(Vector3(p.x, p.y, z),
                             Quaternion::AboutZ(link.body->GetAngle() * Mathf::rad2Deg));
    link.position = {p.x, p.y};
    link.angle = link.body->GetAngle();
    link.version = t.Version();
}

void PhysicsSystem::PhysicsStep(float stepSeconds) {
    for (b2Body* body = b2->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (BodyLink* link = LinkOf(*body); link != nullptr && body->IsEnabled()) {
            PushIfMoved(*link);
        }
    }

    contacts->BeginStep();
    // On the poses the simulation tests its own contacts on: before it moves the bodies.
    triggers->Run(*b2, *contacts);
    b2->Step(stepSeconds, velocityIterations, positionIterations);
    contacts->EndStep(*b2);

    nested.clear();
    for (b2Body* body = b2->GetBodyList(); body != nullptr; body = body->GetNext()) {
        BodyLink* link = LinkOf(*body);
        if (link == nullptr || !link->writesBack || !body->IsEnabled())
            continue;
        const b2Vec2 p = body->GetPosition();
        if (p.x != link->position.x || p.y != link->position.y || body->GetAngle() != link->angle) {
            WriteBack(*link);
        }
        if (!link->transform->IsRoot())
            nested.push_back(link);
    }
    // A body below another moving body was shifted again by its parent's write-back; the
    // simulation's pose wins.
    for (BodyLink* link : nested) {
        if (link->transform->Version() != link->version)
            WriteBack(*link);
    }

    contacts->Deliver();
}

}  // namespace engine
