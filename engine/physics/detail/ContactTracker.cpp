/*
 * Records what touches during a physics step and turns it into collision and trigger hooks
 * afterwards. Between BeginStep and EndStep, Box2D's callbacks and the trigger reports fill
 * separate lists; EndStep merges them into one ordered list, and Deliver walks it once the poses
 * are written back. Hooks therefore never run inside Box2D's own step, where the world may not be
 * changed. Because a hook can remove colliders, each event carries the serials of its two shapes
 * and is checked again before each call.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

namespace {
// The fixture's user data holds the collider's address, and MakeEvent uses the result without a
// null test, so both fixtures of a reported contact must have it set.
Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}
}  // namespace

// Copies what the hooks will need, because the Box2D contact may be gone by the time Deliver runs.
ContactTracker::Event ContactTracker::MakeEvent(b2Contact& contact, Phase phase) {
    b2Fixture& fa = *contact.GetFixtureA();
    b2Fixture& fb = *contact.GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    Event event;
    event.a = a;
    event.b = b;
    event.serialA = a->serial;
    event.serialB = b->serial;
    event.phase = phase;
    // One sensor is enough to make the pair a trigger event, which carries no point or normal.
    event.trigger = fa.IsSensor() || fb.IsSensor();
    // An ended contact has no manifold points left to read, so an exit goes out without a point.
    if (!event.trigger && phase != Phase::Exit && contact.GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Only the first manifold point is reported, even when a box resting flat touches at two.
        // The normal points from A to B, and Call turns it for the receiver.
        event.point = {manifold.points[0].x, manifold.points[0].y};
        event.normal = {manifold.normal.x, manifold.normal.y};
        event.hasPoint = true;
    }
    return event;
}

ContactTracker::Event ContactTracker::MakeTriggerEvent(Collider2D& a, Collider2D& b, Phase phase) {
    Event event;
    event.a = a;
    event.b = b;
    event.serialA = a.serial;
    event.serialB = b.serial;
    event.phase = phase;
    event.trigger = true;
    return event;
}

// Trigger reports count only between BeginStep and EndStep; one that arrives at another time is
// dropped and no hook hears of it.
void ContactTracker::TriggerBegan(Collider2D& a, Collider2D& b) {
    if (stepping)
        triggersEntered.push_back(MakeTriggerEvent(a, b, Phase::Enter));
}

void ContactTracker::TriggerStayed(Collider2D& a, Collider2D& b) {
    if (stepping)
        stayed.push_back(MakeTriggerEvent(a, b, Phase::Stay));
}

void ContactTracker::TriggerEnded(Collider2D& a, Collider2D& b) {
    if (stepping)
        triggersExited.push_back(MakeTriggerEvent(a, b, Phase::Exit));
}

void ContactTracker::Began(b2Contact& contact) {
    if (!stepping)
        return;
    entered.push_back(MakeEvent(contact, Phase::Enter));
    // Kept so that EndStep does not also report a stay for a contact that has just begun.
    enteredContacts.push_back(&contact);
}

void ContactTracker::Ended(b2Contact& contact) {
    // Outside a step only a removed collider ends contacts, and removal is silent.
    if (!stepping)
        return;
    exited.push_back(MakeEvent(contact, Phase::Exit));
}

void ContactTracker::BeginStep() {
    stepping = true;
}

// Must follow the simulation and precede Deliver. The merged order is enter, stay, exit, with
// solid contacts ahead of triggers in each phase, and the recording lists are emptied for the next
// step.
void ContactTracker::EndStep(b2World& world) {
    stepping = false;
    events.clear();
    // The trigger pass runs before the simulation, but in each phase its events follow the
    // simulation's own, so a solid touch is heard before a trigger overlap of the same step.
    events.insert(events.end(), entered.begin(), entered.end());
    events.insert(events.end(), triggersEntered.begin(), triggersEntered.end());
    // Contacts that began in this step had their enter; all other touching ones stay.
    std::sort(enteredContacts.begin(), enteredContacts.end());
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        if (!c->IsTouching())
            continue;
        // If contacts P and Q began in this step and P, Q and R touch now, only R gets a stay. The
        // stored pointers are compared but never followed, so an entry whose contact Box2D has
        // already freed does no harm.
        if (!enteredContacts.empty() &&
            std::binary_search(enteredContacts.begin(), enteredContacts.end(), c)) {
            continue;
        }
        events.push_back(MakeEvent(*c, Phase::Stay));
    }
    events.insert(events.end(), stayed.begin(), stayed.end());
    events.insert(events.end(), exited.begin(), exited.end());
    events.insert(events.end(), triggersExited.begin(), triggersExited.end());
    entered.clear();
    triggersEntered.clear();
    stayed.clear();
    exited.clear();
    triggersExited.clear();
    enteredContacts.clear();
}

// Tests identity, not geometry: both colliders must exist, be attached and have the same shapes as
// when the event was recorded. Exit events pass too, although their shapes have parted. A collider
// given a new shape has another serial, so events of its old shape are dropped.
bool ContactTracker::StillTouching(const Event& event) {
    const Collider2D* a = event.a.get();
    const Collider2D* b = event.b.get();
    return a != nullptr && b != nullptr && a->IsAttached() && b->IsAttached() &&
           a->serial == event.serialA && b->serial == event.serialB;
}

void ContactTracker::Deliver() {
    // No step runs inside a hook, so nothing is recorded while this list is walked.
    for (const Event& event : events) {
        if (!StillTouching(event))
            continue;
        DeliverSide(event, *event.a, *event.b, true);
        // The first side's hooks may have destroyed or detached either collider, and the
        // references for the second side are taken only after this test.
        if (!StillTouching(event))
            continue;
        DeliverSide(event, *event.b, *event.a, false);
    }
    events.clear();
}

// Runs the hooks on the collider's own object first, then on its rigid body's object if that is a
// different one. A collider on a child is thus heard by the child and by the body's object, while
// one beside its body is heard once.
void ContactTracker::DeliverSide(const Event& event, Collider2D& self, Collider2D& other,
                                 bool selfIsA) {
    SceneObject& own = self.Object();
    SceneObject* bodyObject = nullptr;
    if (RigidBody2D* body = self.AttachedRigidBody(); body != nullptr && &body->Object() != &own) {
        bodyObject = &body->Object();
    }
    for (SceneObject* target : {&own, bodyObject}) {
        if (target == nullptr)
            continue;
        // By index: a hook may add components to the object it runs on.
        for (size_t i = 0; i < target->Components().size(); ++i) {
            // An earlier hook in this loop may have ended the pair, which would leave `self` and
            // `other` dangling for the remaining components.
            if (!StillTouching(event))
                return;
            Component& component = *target->Components()[i];
            if (!component.IsAlive() || !component.IsActiveAndEnabled())
                continue;
            Call(component, event, self, other, selfIsA);
        }
    }
}

void ContactTracker::Call(Component& component, const Event& event, Collider2D& self,
                          Collider2D& other, bool selfIsA) {
    if (event.trigger) {
        switch (event.phase) {
            case Phase::Enter:
                component.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                component.OnTriggerStay(other);
                break;
            case Phase::Exit:
                component.OnTriggerExit(other);
                break;
        }
        return;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.gameObject = &other.Object();
    collision.rigidbody = other.AttachedRigidBody();
    collision.point = event.point;
    // Each side gets a normal pointing away from itself: for a recorded (0, 1), A receives (0, 1)
    // and B receives (0, -1).
    collision.normal = selfIsA ? event.normal : -event.normal;
    collision.hasPoint = event.hasPoint;
    switch (event.phase) {
        case Phase::Enter:
            component.OnCollisionEnter(collision);
            break;
        case Phase::Stay:
            component.OnCollisionStay(collision);
            break;
        case Phase::Exit:
            component.OnCollisionExit(collision);
            break;
    }
}

}  // namespace engine
