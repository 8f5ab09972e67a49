/*
 * Tests the relay that turns physics contacts into enter, exit and stay events, with its filters
 * for phase, contact kind and tag. The fixture sets up an area whose listeners write to one shared
 * list, then sends a mover through it, so the list shows how many events fired and in which order.
 * The phase table is checked separately on bare Collider objects, without a world. Movers must be
 * created after the area is configured, since they set off as soon as frames run.
 */
#include "game/hazards/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

using tiltstreak::Collider;
using tiltstreak::ColliderState;
using tiltstreak::EventState;

namespace {

// A static relay area at the origin and a mover that crosses it from the left.
class ColliderTest : public ::testing::Test {
protected:
    Collider& Area(bool trigger, EventState events, ColliderState kind) {
        engine::SceneObject& area = world.CreateObject("Area");
        engine::BoxCollider2DDef box;
        box.isTrigger = trigger;
        box.size = {1.0f, 4.0f};
        area.Add<engine::BoxCollider2D>(box);
        Collider& relay = area.Add<Collider>();
        relay.eventState = events;
        relay.colliderState = kind;
        relay.enterEvent.AddListener([this] { fired.push_back("enter"); });
        relay.exitEvent.AddListener([this] { fired.push_back("exit"); });
        relay.stayEvent.AddListener([this] { fired.push_back("stay"); });
        return relay;
    }
    // The mover starts at x = -2 and covers 0.2 units per 0.02 s frame. With its radius of 0.25 it
    // meets the one-unit-wide area at x = -0.75 after about 0.125 s and leaves it at 0.75 after
    // about 0.275 s. Gravity is off so that it keeps to this line.
    engine::SceneObject& Mover(const std::string& tag) {
        engine::SceneObject& mover = world.CreateObject("Mover");
        mover.SetTag(tag);
        mover.transform.SetPosition({-2.0f, 0.0f, 0.0f});
        engine::RigidBody2DDef body;
        body.gravityScale = 0.0f;
        auto& rb = mover.Add<engine::RigidBody2D>(body);
        mover.Add<engine::CircleCollider2D>(engine::CircleCollider2DDef{{}, 0.25f});
        rb.SetVelocity({10.0f, 0.0f});
        return mover;
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            world.Frame(0.02f);
    }
    size_t Count(const std::string& what) const {
        return static_cast<size_t>(std::count(fired.begin(), fired.end(), what));
    }

    engine::World world;
    // Members are initialised in the order they are declared, so world has to stand above this
    // line.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>();
    std::vector<std::string> fired;
};

TEST(ColliderStateTest, CanInteractFollowsTheEventStateTable) {
    struct Case {
        EventState state;
        bool enter, exit, stay;
    };
    // The last row casts 7, which matches none of the named states above it, and such a value must
    // let no phase through.
    const Case cases[] = {
        {EventState::Enter, true, false, false},
        {EventState::Exit, false, true, false},
        {EventState::Stay, false, false, true},
        {EventState::EnterExit, true, true, false},
        {EventState::EnterStay, true, false, true},
        {EventState::ExitStay, false, true, true},
        {EventState::EnterExitStay, true, true, true},
        {static_cast<EventState>(7), false, false, false},
    };
    for (const Case& c : cases) {
        Collider relay;
        relay.eventState = c.state;
        const int index = static_cast<int>(c.state);
        EXPECT_EQ(relay.canInteract(EventState::Enter), c.enter) << index;
        EXPECT_EQ(relay.canInteract(EventState::Exit), c.exit) << index;
        EXPECT_EQ(relay.canInteract(EventState::Stay), c.stay) << index;
        // Only the three single phases are phases.
        EXPECT_FALSE(relay.canInteract(EventState::EnterExitStay)) << index;
    }
}

TEST_F(ColliderTest, EnterStayOnTriggersFiresEnterAndEveryStayButNoExit) {
    Area(true, EventState::EnterStay, ColliderState::Trigger);
    Mover("Player");
    Run(60);
    EXPECT_EQ(Count("enter"), 1u);
    EXPECT_GE(Count("stay"), 2u);
    // The mover has left the area by now, so an exit did take place and was held back by the event
    // state.
    EXPECT_EQ(Count("exit"), 0u);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.front(), "enter");
}

TEST_F(ColliderTest, ListensOnlyToItsContactKind) {
    // The area is solid while the relay listens for triggers. Every phase is enabled, so the
    // contact kind alone keeps the list empty.
    Area(false, EventState::EnterExitStay, ColliderState::Trigger);
    Mover("Player");
    Run(60);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ColliderTest, TagListsAdmitOnlyTheirTagsAndAnUnsetListAdmitsAll) {
    Collider& relay = Area(true, EventState::EnterExit, ColliderState::Trigger);
    // An empty list and an unset one mean opposite things: the empty one admits no tag, the unset
    // one admits any.
    relay.enterTags = std::vector<std::string>{};
    relay.exitTags.reset();
    Mover("Player");
    Run(60);
    EXPECT_EQ(Count("enter"), 0u);
    EXPECT_EQ(Count("exit"), 1u);

    fired.clear();
    // Tags are compared by case, so "player" turns the mover away on entry while "Player" lets its
    // exit through. The two lists work independently.
    relay.enterTags = std::vector<std::string>{"player"};
    relay.exitTags = std::vector<std::string>{"Player"};
    // The first mover is near x = 10 after its 1.2 s, far from the area, so the events counted
    // next belong to this second one.
    Mover("Player");
    Run(60);
    EXPECT_EQ(Count("enter"), 0u);
    EXPECT_EQ(Count("exit"), 1u);
}

TEST_F(ColliderTest, DestroyTriggerFiresOnceThenRemovesItsObject) {
    Collider& relay = Area(true, EventState::EnterExitStay, ColliderState::Trigger);
    // With all three phases enabled, later stays and the exit could fire as well, which gives the
    // count of one its meaning.
    relay.destroyTrigger = true;
    // The relay goes away together with its object, so the test watches the object through a Ref
    // and leaves relay alone afterwards.
    engine::Ref<engine::SceneObject> area(relay.Object());
    Mover("Player");
    // Frames of several physics steps each: the stays after the first event come in the same
    // frame as it, before the removal takes effect.
    for (int i = 0; i < 10; ++i)
        world.Frame(0.1f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(area);
}

}  // namespace
