#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace engine {

struct BodyLink;
class Component;
class ContactTracker;
class TriggerPass;
class Transform;

/// The 2D physics simulation of a world: add it with `world.AddSystem<PhysicsSystem>()` before
/// the scene is built. Each physics step it pushes transforms moved by code to their bodies,
/// advances the simulation, writes the bodies' poses back and then runs the contact hooks.
/// Bodies never sleep, so a collider made or moved onto a resting body always reports.
class PhysicsSystem : public System, public RefTarget {
public:
    /// `gravity` in world units per second squared; the default world has none.
    explicit PhysicsSystem(Vector2 gravity = {});
    ~PhysicsSystem() override;

    /// World units per second squared.
    void SetGravity(Vector2 gravity);
    /// Bodies in the simulation, enabled or not (rigid bodies and static colliders).
    size_t BodyCount() const;
    /// Contacts whose shapes touch right now, trigger overlaps included.
    size_t TouchingContactCount() const;

    /// One fixed step of scaled seconds (0.02 s), called by the world after the step hooks.
    void PhysicsStep(float stepSeconds) override;

private:
    friend class RigidBody2D;
    friend class Collider2D;
    friend class HingeJoint2D;
    class Listener;

    /// The system of the component's world; logs once per component (`reported`) if there is none.
    static PhysicsSystem* Find(const Component& user, bool& reported);
    /// Creates a body from `def` at the transform's pose, linked both ways with `link`.
    b2Body* CreateLinkedBody(b2BodyDef& def, BodyLink& link, Transform& transform, bool writesBack);
    b2World& B2() const { return *b2; }
    TriggerPass& Triggers() { return *triggers; }
    /// A number no earlier shape of this system had.
    uint64_t NextSerial() { return ++serials; }
    /// The static body that hinges without a connected body are pinned to.
    b2Body& Ground() const { return *ground; }
    /// Pushes the transform to the body if code moved it since the body last agreed with it.
    static void PushIfMoved(BodyLink& link);
    static void PushPose(BodyLink& link);
    static void WriteBack(BodyLink& link);

    std::unique_ptr<b2World> b2;
    std::unique_ptr<Listener> listener;
    b2Body* ground = nullptr;
    std::unique_ptr<ContactTracker> contacts;
    std::unique_ptr<TriggerPass> triggers;
    uint64_t serials = 0;
    // Bodies that write back from below another object, checked again after all wrote back.
    std::vector<BodyLink*> nested;
};

}  // namespace engine
