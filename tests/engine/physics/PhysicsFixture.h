#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace testing_support {

/// One contact hook as a component heard it.
struct ContactNote {
    std::string hook;   // "TriggerEnter", "CollisionStay", ...
    std::string other;  // the other party's object
    uint64_t step;
    std::string self;  // the hearing object
    // Collision hooks only: the contact as this side sees it.
    bool hasPoint = false;
    engine::Vector2 point{};
    engine::Vector2 normal{};
};

/// Writes every contact hook it receives, with the physics step it arrived in.
class ContactLog : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision2D& c) override { Hit("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision2D& c) override { Hit("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision2D& c) override { Hit("CollisionExit", c); }

    size_t Count(const std::string& hook) const {
        size_t n = 0;
        for (const ContactNote& note : notes)
            n += note.hook == hook ? 1 : 0;
        return n;
    }
    std::vector<ContactNote> notes;
    /// Also receives every note, when set, to see the order across objects.
    std::vector<ContactNote>* journal = nullptr;
    /// Runs after each note is written; tests act from inside a hook through it.
    std::function<void(const ContactNote&)> react;

private:
    void Note(const char* hook, engine::Collider2D& other) {
        notes.push_back({hook, other.Object().Name(), Step(), Object().Name()});
        if (journal != nullptr)
            journal->push_back(notes.back());
        if (react)
            react(notes.back());
    }
    void Hit(const char* hook, const engine::Collision2D& c) {
        // The collision must describe the other party and this side's own collider.
        EXPECT_EQ(c.gameObject, &c.collider->Object());
        EXPECT_EQ(c.rigidbody, c.collider->AttachedRigidBody());
        EXPECT_NE(c.otherCollider, c.collider);
        Note(hook, *c.collider);
        ContactNote& note = notes.back();
        note.hasPoint = c.hasPoint;
        note.point = c.point;
        note.normal = c.normal;
        if (journal != nullptr)
            journal->back() = note;
    }
    uint64_t Step() const { return Object().GetWorld().Clock().physicsStepCount; }
};

/// Sets its rigid body's velocity every physics step from a script of the step number.
class Driver : public engine::Behaviour {
public:
    explicit Driver(std::function<engine::Vector2(uint64_t step)> script)
        : script(std::move(script)) {}
    void OnPhysicsStep() override {
        Get<engine::RigidBody2D>()->SetVelocity(
            script(Object().GetWorld().Clock().physicsStepCount));
    }

private:
    std::function<engine::Vector2(uint64_t)> script;
};

/// A world with physics and helpers that place bodies; one frame of 0.02 s is one physics step.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float physicsStep = 0.02f;

    engine::World world;
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>();

    engine::SceneObject& Place(const std::string& name, engine::Vector2 at) {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform.SetPosition(at);
        return o;
    }
    /// A dynamic body with a circle of radius 0.25 and a contact log.
    engine::SceneObject& Ball(const std::string& name, engine::Vector2 at, bool trigger = false) {
        engine::SceneObject& o = Place(name, at);
        o.Add<engine::RigidBody2D>();
        engine::CircleCollider2DDef def;
        def.radius = 0.25f;
        def.isTrigger = trigger;
        o.Add<engine::CircleCollider2D>(def);
        o.Add<ContactLog>();
        return o;
    }
    /// A unit box without a rigid body (so static) and a contact log.
    engine::SceneObject& Box(const std::string& name, engine::Vector2 at, bool trigger = true) {
        engine::SceneObject& o = Place(name, at);
        engine::BoxCollider2DDef def;
        def.isTrigger = trigger;
        o.Add<engine::BoxCollider2D>(def);
        o.Add<ContactLog>();
        return o;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(physicsStep);
    }
    static ContactLog& Log(engine::SceneObject& o) { return *o.Get<ContactLog>(); }
};

}  // namespace testing_support
