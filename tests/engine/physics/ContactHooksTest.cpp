#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::ContactLog;
using testing_support::ContactNote;
using testing_support::Driver;
using testing_support::PhysicsTest;

namespace {

// Checks one visit of `other`: one enter, a stay on every step in between, one exit, all of one
// kind; returns the number of stays.
size_t ExpectOneVisit(const ContactLog& log, const std::string& kind, const std::string& other) {
    const std::string otherKind = kind == "Trigger" ? "Collision" : "Trigger";
    uint64_t enter = 0;
    uint64_t exit = 0;
    size_t stays = 0;
    for (const ContactNote& note : log.notes) {
        EXPECT_EQ(note.other, other);
        EXPECT_EQ(note.hook.rfind(otherKind, 0), std::string::npos) << note.hook;
        if (note.hook == kind + "Enter")
            enter = note.step;
        if (note.hook == kind + "Exit")
            exit = note.step;
    }
    EXPECT_EQ(log.Count(kind + "Enter"), 1u);
    EXPECT_EQ(log.Count(kind + "Exit"), 1u);
    for (const ContactNote& note : log.notes) {
        if (note.hook != kind + "Stay")
            continue;
        ++stays;
        EXPECT_GT(note.step, enter);
        EXPECT_LT(note.step, exit);
    }
    // At most one stay per step and none outside the visit: so exactly one on every step inside.
    EXPECT_EQ(stays, exit - enter - 1);
    return stays;
}

struct VisitCase {
    bool moverTrigger;
    bool boxTrigger;
    const char* kind;
};

class ContactVisit : public PhysicsTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(ContactVisit, EnterOnceStayEachStepExitOnceAndKindsNeverMix) {
    const VisitCase c = GetParam();
    SceneObject& box = Box("Box", {0, 0}, c.boxTrigger);
    SceneObject& mover = Ball("Mover", {-2, 0}, c.moverTrigger);
    // In for 15 steps (0.1 units each), then back out.
    mover.Add<Driver>([](uint64_t step) { return step <= 15 ? Vector2{5, 0} : Vector2{-5, 0}; });
    Steps(45);

    EXPECT_GE(ExpectOneVisit(Log(mover), c.kind, "Box"), 1u);
    ExpectOneVisit(Log(box), c.kind, "Mover");
    if (std::string(c.kind) == "Collision") {
        // The mover meets the box's left face; each side's normal points at the other.
        const ContactNote& hit = Log(mover).notes.front();
        ASSERT_TRUE(hit.hasPoint);
        EXPECT_NEAR(hit.point.x, -0.5f, 0.05f);
        EXPECT_NEAR(hit.normal.x, 1.0f, 1e-3f);
        EXPECT_NEAR(Log(box).notes.front().normal.x, -1.0f, 1e-3f);
    }
    ASSERT_EQ(Log(mover).notes.size(), Log(box).notes.size());
    for (size_t i = 0; i < Log(mover).notes.size(); ++i) {
        EXPECT_EQ(Log(mover).notes[i].step, Log(box).notes[i].step);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactVisit,
                         ::testing::Values(VisitCase{true, true, "Trigger"},
                                           VisitCase{false, true, "Trigger"},
                                           VisitCase{true, false, "Trigger"},
                                           VisitCase{false, false, "Collision"}));

TEST_F(PhysicsTest, HooksReachTheRigidBodysObjectThroughAChildCollider) {
    SceneObject& box = Box("Box", {2, 0});
    SceneObject& body = Place("Body", {0, 0});
    body.Add<RigidBody2D>();
    body.Add<ContactLog>();
    SceneObject& arm = world.CreateObject("Arm", &body);
    arm.transform.SetLocalPosition({2, 0, 0});
    arm.Add<CircleCollider2D>();
    arm.Add<ContactLog>();
    Steps(2);

    ASSERT_EQ(Log(body).Count("TriggerEnter"), 1u);
    ASSERT_EQ(Log(arm).Count("TriggerEnter"), 1u);
    ASSERT_EQ(Log(box).Count("TriggerEnter"), 1u);
    EXPECT_EQ(Log(box).notes.front().other, "Arm");
    EXPECT_EQ(arm.Get<Collider2D>()->AttachedRigidBody(), body.Get<RigidBody2D>());
    // One body: the arm's shape is not a second, static body.
    EXPECT_EQ(physics.BodyCount(), 2u);
}

TEST_F(PhysicsTest, ColliderMadeOnARestingBodyStillReportsEnter) {
    SceneObject& ball = Ball("Ball", {0, 0});
    // Long enough for a resting body to fall asleep if the simulation let it.
    Steps(60);
    Box("Box", {0, 0});
    Steps(3);
    EXPECT_EQ(Log(ball).Count("TriggerEnter"), 1u);
    EXPECT_EQ(Log(ball).Count("TriggerStay"), 2u);
}

struct RemovalCase {
    const char* name;
    // Acts on the box or on the first ball from the first stay hook anyone hears.
    bool onBox;
    void (*act)(SceneObject& target);
    // Undoes the act, or nullptr when it cannot be undone.
    void (*undo)(SceneObject& target);
    // Destruction waits for the end of the frame; the rest takes effect inside the hook.
    bool deferred;
    // The balls are triggers too, so the removed party may be a trigger on a moving body.
    bool triggerBalls = false;
};

class ContactRemoval : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(ContactRemoval, RemovedPartyGetsNoFurtherHooksOfAnyPhase) {
    const RemovalCase c = GetParam();
    std::vector<ContactNote> journal;
    SceneObject& box = Box("Box", {0, 0});
    // Both balls overlap the box but not each other.
    SceneObject& ball = Ball("Ball", {-0.3f, 0}, c.triggerBalls);
    SceneObject& bystander = Ball("Bystander", {0.3f, 0}, c.triggerBalls);
    SceneObject& target = c.onBox ? box : ball;
    const std::string removed = target.Name();
    size_t actedAt = 0;
    for (SceneObject* o : {&box, &ball, &bystander}) {
        Log(*o).journal = &journal;
        Log(*o).react = [&](const ContactNote& note) {
            if (note.hook != "TriggerStay" || actedAt != 0)
                return;
            actedAt = journal.size();
            c.act(target);
        };
    }
    const size_t bodies = physics.BodyCount();
    Steps(10);
    ASSERT_NE(actedAt, 0u);

    const uint64_t actStep = journal[actedAt - 1].step;
    size_t othersAfter = 0;
    for (size_t i = actedAt; i < journal.size(); ++i) {
        const ContactNote& note = journal[i];
        const bool involved = note.self == removed || note.other == removed;
        if (c.deferred && note.step == actStep)
            continue;
        EXPECT_FALSE(involved) << c.name << ": " << note.self << " " << note.hook << " "
                               << note.other << " at step " << note.step;
        othersAfter += involved ? 0 : 1;
    }
    // Contacts between the remaining parties go on.
    if (!c.onBox) {
        EXPECT_GE(othersAfter, 2u * 8u) << c.name;
    }

    if (c.undo == nullptr) {
        EXPECT_EQ(physics.BodyCount(), bodies - 1) << c.name << ": the destroyed body stays";
        return;
    }
    c.undo(target);
    Log(target).notes.clear();
    Steps(2);
    EXPECT_EQ(Log(target).Count("TriggerEnter"), c.onBox ? 2u : 1u) << c.name;
}

const RemovalCase removals[] = {
    {"switch off box collider", true,
     [](SceneObject& o) { o.Get<Collider2D>()->SetEnabled(false); },
     [](SceneObject& o) { o.Get<Collider2D>()->SetEnabled(true); }, false},
    {"switch off ball collider", false,
     [](SceneObject& o) { o.Get<Collider2D>()->SetEnabled(false); },
     [](SceneObject& o) { o.Get<Collider2D>()->SetEnabled(true); }, false},
    {"deactivate box", true, [](SceneObject& o) { o.SetActive(false); },
     [](SceneObject& o) { o.SetActive(true); }, false},
    {"deactivate ball", false, [](SceneObject& o) { o.SetActive(false); },
     [](SceneObject& o) { o.SetActive(true); }, false},
    {"destroy box", true, [](SceneObject& o) { Destroy(o); }, nullptr, true},
    {"destroy ball", false, [](SceneObject& o) { Destroy(o); }, nullptr, true}};

std::vector<RemovalCase> WithTriggerBalls() {
    std::vector<RemovalCase> cases(std::begin(removals), std::end(removals));
    for (RemovalCase& c : cases)
        c.triggerBalls = true;
    return cases;
}

std::string RemovalName(const ::testing::TestParamInfo<RemovalCase>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        ch = ch == ' ' ? '_' : ch;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Removals, ContactRemoval, ::testing::ValuesIn(removals), RemovalName);
INSTANTIATE_TEST_SUITE_P(RemovalsAmongTriggers, ContactRemoval,
                         ::testing::ValuesIn(WithTriggerBalls()), RemovalName);

TEST_F(PhysicsTest, TimeScaleZeroStopsMotionAndContactHooks) {
    SceneObject& box = Box("Box", {0, 0});
    SceneObject& ball = Ball("Ball", {-0.3f, 0});
    ball.Add<Driver>([](uint64_t) { return Vector2{1, 0}; });
    Steps(3);
    const size_t notes = Log(box).notes.size();
    const Vector3 at = ball.transform.Position();
    ASSERT_GT(notes, 0u);

    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60.0f);
    EXPECT_EQ(Log(box).notes.size(), notes);
    EXPECT_EQ(ball.transform.Position(), at);

    Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_EQ(Log(box).notes.size(), notes + 1);
    EXPECT_GT(ball.transform.Position().x, at.x);
}

struct ShapeCase {
    bool circle;
    Vector2 scale;
    float degrees;
    Vector2 offset;
    Vector2 probe;
    bool touches;
};

class ColliderShape : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShape, TakesScaleOffsetAndTurnOfItsObject) {
    const ShapeCase c = GetParam();
    SceneObject& area = Place("Area", {0, 0});
    area.transform.SetLocalScale({c.scale.x, c.scale.y, 1});
    area.transform.SetRotation(Quaternion::AboutZ(c.degrees));
    if (c.circle) {
        CircleCollider2DDef def;
        def.offset = c.offset;
        def.isTrigger = true;
        area.Add<CircleCollider2D>(def);
    } else {
        BoxCollider2DDef def;
        def.offset = c.offset;
        def.isTrigger = true;
        area.Add<BoxCollider2D>(def);
    }
    SceneObject& probe = Place("Probe", c.probe);
    probe.Add<RigidBody2D>();
    CircleCollider2DDef tiny;
    tiny.radius = 0.05f;
    probe.Add<CircleCollider2D>(tiny);
    probe.Add<testing_support::ContactLog>();
    Steps(1);
    EXPECT_EQ(Log(probe).Count("TriggerEnter"), c.touches ? 1u : 0u);
}

// Unit box and circle of radius 0.5; the probe reaches 0.05 beyond its point.
INSTANTIATE_TEST_SUITE_P(Shapes, ColliderShape,
                         ::testing::Values(ShapeCase{false, {1, 1}, 0, {}, {0.7f, 0}, false},
                                           ShapeCase{false, {2, 1}, 0, {}, {0.9f, 0}, true},
                                           ShapeCase{false, {2, 1}, 0, {}, {0, 0.7f}, false},
                                           ShapeCase{true, {1, 3}, 0, {}, {0, 1.4f}, true},
                                           ShapeCase{true, {1, 3}, 0, {}, {0, 1.6f}, false},
                                           // Offset (1, 0) scaled to 2 and turned to +y.
                                           ShapeCase{false, {2, 2}, 90, {1, 0}, {0, 2.9f}, true},
                                           ShapeCase{false, {2, 2}, 90, {1, 0}, {1.5f, 0}, false}));

struct FilterCase {
    uint16_t categoryA, maskA, categoryB, maskB;
    bool meet;
    // B is a trigger too, rather than a solid shape.
    bool bTrigger = false;
};

class ContactFilter : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

// Each side hears one enter and then one stay per step, however many layers both share.
TEST_P(ContactFilter, CategoryAndMaskDecideWhoMeets) {
    const FilterCase c = GetParam();
    SceneObject& a = Place("A", {0, 0});
    CircleCollider2DDef defA;
    defA.isTrigger = true;
    defA.categoryBits = c.categoryA;
    defA.maskBits = c.maskA;
    a.Add<CircleCollider2D>(defA);
    a.Add<ContactLog>();
    SceneObject& b = Place("B", {0.2f, 0});
    b.Add<RigidBody2D>();
    CircleCollider2DDef defB;
    defB.isTrigger = c.bTrigger;
    defB.categoryBits = c.categoryB;
    defB.maskBits = c.maskB;
    b.Add<CircleCollider2D>(defB);
    b.Add<ContactLog>();
    Steps(4);
    for (SceneObject* o : {&a, &b}) {
        EXPECT_EQ(Log(*o).Count("TriggerEnter"), c.meet ? 1u : 0u) << o->Name();
        EXPECT_EQ(Log(*o).Count("TriggerStay"), c.meet ? 3u : 0u) << o->Name();
        EXPECT_EQ(Log(*o).Count("TriggerExit"), 0u) << o->Name();
    }
    EXPECT_EQ(physics.TouchingContactCount(), c.meet ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Masks, ContactFilter,
                         ::testing::Values(FilterCase{0x1, 0xFFFF, 0x1, 0xFFFF, true},
                                           // Hazards ignore hazards but meet the player.
                                           FilterCase{0x2, 0xFFFD, 0x2, 0xFFFD, false},
                                           FilterCase{0x2, 0xFFFD, 0x1, 0xFFFF, true},
                                           // Either side's mask alone can refuse.
                                           FilterCase{0x2, 0xFFFF, 0x1, 0xFFFD, false},
                                           // A shape on no layer, or touching none, meets nothing.
                                           FilterCase{0x1, 0xFFFF, 0x0, 0xFFFF, false},
                                           FilterCase{0x1, 0xFFFF, 0x1, 0x0000, false},
                                           FilterCase{0x0, 0xFFFF, 0x1, 0xFFFF, false},
                                           // The same between two triggers.
                                           FilterCase{0x1, 0xFFFF, 0x1, 0xFFFF, true, true},
                                           FilterCase{0x2, 0xFFFD, 0x2, 0xFFFD, false, true},
                                           FilterCase{0x2, 0xFFFF, 0x4, 0xFFFD, false, true},
                                           FilterCase{0x2, 0x4, 0x4, 0x2, true, true},
                                           // Found in both shared layers, reported once.
                                           FilterCase{0x3, 0x3, 0x3, 0x3, true, true},
                                           FilterCase{0x3, 0x2, 0x6, 0x1, true, true}));

}  // namespace
