/*
 * Trigger overlaps are checked where a pair could be missed, reported twice or kept too long: new
 * layers, body types, hinges, moved transforms, child colliders and destroyed shapes. Objects are
 * placed so that they overlap or not by plain geometry, Steps advances the world, and the
 * ContactLog of each party is then counted. An overlap gives an enter in the step that finds it
 * and a stay in each later step. Destruction ends it at the end of the frame, with no exit hook.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::ContactLog;
using testing_support::ContactNote;
using testing_support::Driver;
using testing_support::PhysicsTest;

namespace {

// The first trigger to look at a layer must find the triggers already resting there.
TEST_F(PhysicsTest, ATriggerLookingAtANewLayerFindsTheTriggersAlreadyThere) {
    // Every trigger made here sits at the origin, so only category and mask decide whether two of
    // them meet.
    auto trigger = [&](const std::string& name, uint16_t category, uint16_t mask) {
        SceneObject& o = Place(name, {0, 0});
        o.Add<RigidBody2D>();
        CircleCollider2DDef def;
        def.isTrigger = true;
        def.categoryBits = category;
        def.maskBits = mask;
        o.Add<CircleCollider2D>(def);
        return &o.Add<ContactLog>();
    };
    // Alone, this trigger looks at layer 0x2, where nothing is yet, and nobody looks at its own
    // layer 0x4 until the second one arrives.
    ContactLog* resting = trigger("Resting", 0x4, 0x2);
    Steps(3);
    ContactLog* arriving = trigger("Arriving", 0x2, 0x4);
    Steps(2);
    EXPECT_EQ(resting->Count("TriggerEnter"), 1u);
    EXPECT_EQ(arriving->Count("TriggerEnter"), 1u);
    // Of the two steps since the arrival, the first gives the enter and the second the stay.
    EXPECT_EQ(arriving->Count("TriggerStay"), 1u);
}

struct BodyKindCase {
    // Also used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    BodyType a, b;
    bool meet;
};

class TriggerBodyKinds : public PhysicsTest, public ::testing::WithParamInterface<BodyKindCase> {};

TEST_P(TriggerBodyKinds, TriggersMeetOnlyWhenOneBodyIsDynamic) {
    const BodyKindCase c = GetParam();
    SceneObject& a = Place("A", {0, 0});
    RigidBody2DDef defA;
    defA.type = c.a;
    a.Add<RigidBody2D>(defA);
    CircleCollider2DDef trigger;
    trigger.isTrigger = true;
    a.Add<CircleCollider2D>(trigger);
    a.Add<ContactLog>();
    // Two circles of radius 0.5 with centres 0.5 apart overlap, so a missing enter can only come
    // from the body types.
    SceneObject& b = Place("B", {0.5f, 0});
    RigidBody2DDef defB;
    defB.type = c.b;
    b.Add<RigidBody2D>(defB);
    b.Add<CircleCollider2D>(trigger);
    Steps(2);
    EXPECT_EQ(Log(a).Count("TriggerEnter"), c.meet ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerBodyKinds,
    ::testing::Values(
        BodyKindCase{"dynamic_static", BodyType::Dynamic, BodyType::Static, true},
        BodyKindCase{"kinematic_dynamic", BodyType::Kinematic, BodyType::Dynamic, true},
        BodyKindCase{"kinematic_static", BodyType::Kinematic, BodyType::Static, false},
        BodyKindCase{"kinematic_kinematic", BodyType::Kinematic, BodyType::Kinematic, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HingedBodiesMeetThroughTheirTriggersOnlyWhenTheHingeAllowsIt) {
    for (bool enableCollision : {false, true}) {
        SceneObject& base = Ball("Base", {0, 0});
        SceneObject& arm = Ball("Arm", {0.3f, 0}, true);
        HingeJoint2DDef def;
        def.connectedBody = base.Get<RigidBody2D>();
        def.enableCollision = enableCollision;
        // The hinge is added before the first step, so the pair is already joined when overlaps
        // are first looked for.
        arm.Add<HingeJoint2D>(def);
        Steps(2);
        EXPECT_EQ(Log(arm).Count("TriggerEnter"), enableCollision ? 1u : 0u) << enableCollision;
        EXPECT_EQ(Log(base).Count("TriggerEnter"), enableCollision ? 1u : 0u) << enableCollision;
        // Both rounds share one world. The first pair must be gone, which takes a frame, before
        // the next is placed on the same spot, or its shapes would add contacts to the second
        // round.
        Destroy(base);
        Destroy(arm);
        Steps(1);
    }
}

TEST_F(PhysicsTest, StaticTriggerMovedByCodeEntersAndLeavesWithItsTransform) {
    SceneObject& ball = Ball("Ball", {0, 0});
    SceneObject& box = Box("Box", {3, 0});
    Steps(2);
    ASSERT_TRUE(Log(ball).notes.empty());

    // The box now spans 0 to 1 and the ball reaches 0.25, so they overlap although the ball never
    // moved.
    box.transform.SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Log(ball).Count("TriggerEnter"), 1u);
    EXPECT_EQ(Log(box).Count("TriggerEnter"), 1u);
    Steps(2);
    EXPECT_EQ(Log(ball).Count("TriggerStay"), 2u);

    box.transform.SetPosition({-3, 0, 0});
    Steps(2);
    EXPECT_EQ(Log(ball).Count("TriggerExit"), 1u);
    EXPECT_EQ(Log(box).Count("TriggerExit"), 1u);
    // One enter, two stays and one exit; the second step after leaving adds nothing.
    EXPECT_EQ(Log(ball).notes.size(), 4u);
}

TEST_F(PhysicsTest, TriggerOnAChildFollowsItsMovingBodyAndGoesWithIt) {
    SceneObject& box = Box("Box", {2, 0}, false);
    SceneObject& body = Place("Body", {0, 0});
    body.Add<RigidBody2D>();
    body.Add<Driver>([](uint64_t) { return Vector2{5, 0}; });
    body.Add<ContactLog>();
    SceneObject& arm = world.CreateObject("Arm", &body);
    arm.transform.SetLocalPosition({1, 0, 0});
    CircleCollider2DDef def;
    def.radius = 0.25f;
    def.isTrigger = true;
    arm.Add<CircleCollider2D>(def);
    // The arm's edge starts 0.25 short of the box and closes 0.1 per step once the body moves.
    Steps(2);
    EXPECT_TRUE(Log(box).notes.empty());
    // The whole count below is two notes, one of them the stay of the destroying frame, so the
    // enter falls in the last of these three steps.
    Steps(3);
    ASSERT_EQ(Log(box).Count("TriggerEnter"), 1u);
    EXPECT_EQ(Log(body).Count("TriggerEnter"), 1u);

    Destroy(body);
    Steps(3);
    EXPECT_EQ(Log(box).notes.size(), 2u) << "the stay of the destroying frame, then silence";
    EXPECT_EQ(physics.TouchingContactCount(), 0u);
    // The arm's shape goes with its parent's body, leaving only the static body of the box.
    EXPECT_EQ(physics.BodyCount(), 1u);
}

// Colliders made and destroyed in bulk reuse the pass's slots; an overlap of a destroyed shape
// must never carry over to the shape that takes its place.
TEST_F(PhysicsTest, ATriggerMadeWhereADestroyedOneTouchedStartsWithAnEnter) {
    SceneObject& ball = Ball("Ball", {0, 0});
    std::vector<ContactNote> journal;
    Log(ball).journal = &journal;
    for (int round = 0; round < 3; ++round) {
        SceneObject& box = Box("Box" + std::to_string(round), {0.2f, 0});
        Steps(2);
        // The frame that destroys the box still runs its physics step first, which gives the
        // second stay of each round.
        Destroy(box);
        Steps(1);
    }
    std::vector<std::string> hooks;
    for (const ContactNote& note : journal)
        hooks.push_back(note.other + " " + note.hook);
    // A carried-over overlap would show as a round that opens with a stay instead of an enter.
    const std::vector<std::string> expected{
        "Box0 TriggerEnter", "Box0 TriggerStay", "Box0 TriggerStay",
        "Box1 TriggerEnter", "Box1 TriggerStay", "Box1 TriggerStay",
        "Box2 TriggerEnter", "Box2 TriggerStay", "Box2 TriggerStay"};
    EXPECT_EQ(hooks, expected);
}

}  // namespace
