/*
 * Rigid bodies are driven through the PhysicsTest world, and their velocity, position, contacts
 * and body count are compared with values worked out by hand. A test sets up objects, changes
 * something between frames, then calls Steps, which runs one physics step of 0.02 s per frame.
 * Most expected positions are velocity * steps * 0.02, which holds because no gravity acts unless
 * a test sets it. Attaching, deactivating and connecting show at once, whereas destruction is
 * checked after a further step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

struct ForceCase {
    ForceMode mode;
    Vector2 force;
    float mass;
    Vector2 expectedVelocity;
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, VelocityChangeFollowsModeAndSetMassNotShapeArea) {
    const ForceCase c = GetParam();
    SceneObject& o = Place("Body", {0, 0});
    RigidBody2DDef def;
    def.mass = c.mass;
    RigidBody2D& body = o.Add<RigidBody2D>(def);
    // A 2 x 3 box: a mass taken from its area would be 6.
    BoxCollider2DDef box;
    box.size = {2, 3};
    o.Add<BoxCollider2D>(box);
    // The mass is read after the shape was added, since adding a shape is what could replace the
    // set mass with one from its area.
    ASSERT_FLOAT_EQ(body.Mass(), c.mass);

    body.AddForce(c.force, c.mode);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.expectedVelocity.x, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, c.expectedVelocity.y, 1e-5f);
    // A force lasts one step only; afterwards the body coasts.
    Steps(2);
    EXPECT_NEAR(body.Velocity().x, c.expectedVelocity.x, 1e-5f);
    // The velocity gained in the first step already moves the body in that step, so all three
    // count: 0.1 * 3 * 0.02 = 0.006 in the first case.
    EXPECT_NEAR(o.transform.Position().x, c.expectedVelocity.x * 3 * physicsStep, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(
                             // dv = F * 0.02 / m
                             ForceCase{ForceMode::Force, {10, 0}, 2.0f, {0.1f, 0}},
                             ForceCase{ForceMode::Force, {-50, 25}, 0.5f, {-2.0f, 1.0f}},
                             // dv = F / m
                             ForceCase{ForceMode::Impulse, {3, -1}, 0.5f, {6.0f, -2.0f}},
                             ForceCase{ForceMode::Impulse, {4, 0}, 8.0f, {0.5f, 0}}));

TEST_F(PhysicsTest, ForceOnlyMovesDynamicBodies) {
    for (BodyType type : {BodyType::Kinematic, BodyType::Static}) {
        RigidBody2DDef def;
        def.type = type;
        RigidBody2D& body = Place("Body", {0, 0}).Add<RigidBody2D>(def);
        // An impulse would change a dynamic body's velocity at once, so even one step would show
        // it.
        body.AddForce({10, 0}, ForceMode::Impulse);
        Steps(1);
        EXPECT_EQ(body.Velocity(), Vector2{});
    }
}

TEST_F(PhysicsTest, TransformMovedByCodeReachesTheBodyBeforeTheNextStep) {
    SceneObject& target = Box("Target", {5, 0});
    SceneObject& ball = Ball("Ball", {0, 0});
    RigidBody2D& body = *ball.Get<RigidBody2D>();
    body.SetVelocity({1, 0});
    Steps(1);
    // Teleport between steps, as a frame hook would.
    ball.transform.SetPosition({5, 0, 0});
    ball.transform.SetRotation(Quaternion::AboutZ(30));
    Steps(1);
    // The teleport keeps the velocity: the step starts from 5 and adds 1 * 0.02, giving 5.02. Had
    // the body kept its old position, it would end near 0.04 instead.
    EXPECT_NEAR(body.Position().x, 5.0f + physicsStep, 1e-5f);
    EXPECT_NEAR(ball.transform.Position().x, 5.0f + physicsStep, 1e-5f);
    EXPECT_NEAR(body.Rotation(), 30.0f, 1e-3f);
    // The contact is found in the very step that follows the teleport.
    EXPECT_EQ(Log(target).Count("TriggerEnter"), 1u);
}

TEST_F(PhysicsTest, ChildBodyBelowAMovingBodyKeepsItsOwnMotion) {
    SceneObject& parent = Place("Parent", {0, 0});
    parent.Add<RigidBody2D>().SetVelocity({2, 0});
    SceneObject& child = world.CreateObject("Child", &parent);
    child.transform.SetLocalPosition({0, 3, 0});
    child.Add<RigidBody2D>().SetVelocity({0, -1});
    Steps(10);
    // Ten steps take the parent to 2 * 0.2 = 0.4 and the child from 3 down to 2.8. The child's
    // world x must stay 0; if it were carried along by the parent's transform, it would also read
    // 0.4.
    EXPECT_NEAR(parent.transform.Position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(child.transform.Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child.transform.Position().y, 2.8f, 1e-4f);
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheSimulationAndComesBackWhereItWas) {
    SceneObject& ball = Ball("Ball", {0, 0});
    RigidBody2D& body = *ball.Get<RigidBody2D>();
    body.SetVelocity({1, 0});
    Steps(5);
    ball.SetActive(false);
    // Deactivation takes effect immediately, without waiting for a step.
    EXPECT_FALSE(body.IsSimulated());
    // The box is placed where the inactive ball is: no contact while it is off.
    SceneObject& box = Box("Box", {0.1f, 0});
    Steps(5);
    EXPECT_TRUE(Log(box).notes.empty());
    EXPECT_NEAR(ball.transform.Position().x, 0.1f, 1e-5f);

    ball.SetActive(true);
    Steps(1);
    EXPECT_TRUE(body.IsSimulated());
    EXPECT_EQ(Log(box).Count("TriggerEnter"), 1u);
    // The velocity survives the pause: 0.1 from the first five steps plus 0.02 from this one, and
    // nothing for the five steps spent inactive.
    EXPECT_NEAR(ball.transform.Position().x, 0.12f, 1e-5f);
}

TEST_F(PhysicsTest, ColliderThatMeetsNothingLeavesTheBodyItsMassAndOthersTheirContacts) {
    // A body whose solid circle touches no layer, plus a trigger that meets the box.
    SceneObject& o = Place("Body", {0, 0});
    RigidBody2DDef def;
    def.mass = 2.0f;
    RigidBody2D& body = o.Add<RigidBody2D>(def);
    CircleCollider2DDef ghost;
    ghost.maskBits = 0;
    Collider2D& ghostCollider = o.Add<CircleCollider2D>(ghost);
    CircleCollider2DDef trigger;
    trigger.radius = 0.25f;
    trigger.isTrigger = true;
    Collider2D& triggerCollider = o.Add<CircleCollider2D>(trigger);
    SceneObject& box = Box("Box", {1.0f, 0});
    // A static collider on no layer gets no body of its own.
    CircleCollider2DDef nowhere;
    nowhere.categoryBits = 0;
    Collider2D& nowhereCollider = Place("Nowhere", {0, 0}).Add<CircleCollider2D>(nowhere);
    // A collider that can meet nothing is not attached, yet it still names the rigid body it
    // belongs to.
    EXPECT_FALSE(ghostCollider.IsAttached());
    EXPECT_FALSE(nowhereCollider.IsAttached());
    EXPECT_TRUE(triggerCollider.IsAttached());
    EXPECT_EQ(ghostCollider.AttachedRigidBody(), &body);
    // One body for Body and one for Box; Nowhere adds none.
    EXPECT_EQ(physics.BodyCount(), 2u);

    body.AddForce({4, 0}, ForceMode::Impulse);
    Steps(10);
    // 4 / 2 = 2, so the set mass holds although the only attached shape is a trigger.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
    // The trigger's edge starts at 0.25 and moves 10 * 0.04 = 0.4 to 0.65, past the box's left
    // face at 0.5.
    EXPECT_EQ(Log(box).Count("TriggerEnter"), 1u);
}

TEST_F(PhysicsTest, DestroyedObjectsFreeTheirBodies) {
    SceneObject& a = Ball("A", {0, 0});
    SceneObject& b = Box("B", {3, 0});
    SceneObject& c = Place("C", {0, 0});
    c.Add<RigidBody2D>();
    world.CreateObject("Arm", &c).Add<CircleCollider2D>();
    // Four objects make three bodies, because Arm's collider belongs to the body of its parent C.
    ASSERT_EQ(physics.BodyCount(), 3u);
    Destroy(a);
    Destroy(b);
    Destroy(c);
    // Destruction waits for the end of the frame, so one frame must run before the count drops.
    Steps(1);
    EXPECT_EQ(physics.BodyCount(), 0u);
}

TEST_F(PhysicsTest, HingeConnectedAtRunTimeHoldsTheBodiesAtTheirDistance) {
    physics.SetGravity({0, -10});
    // The pivot has no connected body, so it is pinned to the world.
    SceneObject& pivot = Place("Pivot", {0, 0});
    pivot.Add<RigidBody2D>();
    pivot.Add<CircleCollider2D>();
    HingeJoint2D& pin = pivot.Add<HingeJoint2D>();
    SceneObject& bob = Place("Bob", {2, 0});
    bob.Add<RigidBody2D>();
    bob.Add<CircleCollider2D>();
    HingeJoint2D& hinge = bob.Add<HingeJoint2D>();
    ASSERT_TRUE(pin.IsConnected());

    // The hinge already exists unconnected; naming a body now must create the joint with the two
    // objects 2 apart, which is the distance checked below.
    hinge.SetConnectedBody(pivot.Get<RigidBody2D>());
    ASSERT_TRUE(hinge.IsConnected());
    Steps(25);
    const Vector3 p = bob.transform.Position();
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0f, 0.05f) << "the bob swings on the hinge";
    // 25 steps are 0.5 s, in which free fall covers about 1.25, so -0.5 tells a swinging bob from
    // one that never moved.
    EXPECT_LT(p.y, -0.5f);
    EXPECT_NEAR(pivot.transform.Position().Length(), 0.0f, 0.05f);

    // Destroying the connected body takes the joint along.
    Destroy(pivot);
    Steps(1);
    EXPECT_FALSE(hinge.IsConnected());
    EXPECT_EQ(hinge.ConnectedBody(), nullptr);
    // The hinge component outlives its joint, and stepping on must cope with that.
    Steps(5);
}

}  // namespace
