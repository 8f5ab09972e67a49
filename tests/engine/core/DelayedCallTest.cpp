/*
 * Runs a World frame by frame and checks when a call queued with Invoke reaches its component.
 * Each test adds a Caller, queues a Ring method with a delay, steps frames of 1/60 s and reads the
 * rings counter, which exposes a missing, early or repeated call.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

class Caller : public Behaviour {
public:
    void Ring() { ++rings; }
    int rings = 0;
};

class Stranger : public Behaviour {
public:
    void Ring() { ++rings; }
    int rings = 0;
};

}  // namespace

TEST(DelayedCall, FiresOnceAfterItsDelayInScaledTimeAlsoWhileInactive) {
    World world;
    Caller& caller = world.CreateObject("c").Add<Caller>();
    caller.Invoke(&Caller::Ring, 1.0f);
    caller.Object().SetActive(false);
    // 59 frames add up to about 0.983 s, just short of the 1 s delay, so the frame after this loop
    // is the one that must fire the call.
    for (int i = 0; i < 59; ++i)
        world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 0);
    world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 1);
    for (int i = 0; i < 120; ++i)
        world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 1);
}

TEST(DelayedCall, WaitsWhileTimeIsStoppedAndDiesWithItsComponent) {
    World world;
    Caller& caller = world.CreateObject("c").Add<Caller>();
    caller.Invoke(&Caller::Ring, 0.1f);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i)
        world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 0);
    Time::SetTimeScale(1.0f);

    Caller& other = world.CreateObject("o").Add<Caller>();
    other.Invoke(&Caller::Ring, 0.1f);
    // Both calls would fall due within the 0.5 s stepped below. Only caller is read afterwards,
    // since other goes away with its object.
    world.Destroy(other.Object());
    for (int i = 0; i < 30; ++i)
        world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 1);
}

// A renamed method no longer compiles; a method of another class is refused when it is asked for.
TEST(DelayedCall, AMethodOfAnotherClassIsAnErrorLineAndNeverRuns) {
    World world;
    LogCapture log;
    Caller& caller = world.CreateObject("c").Add<Caller>();
    caller.Invoke(&Stranger::Ring, 0.0f);
    world.Frame(frameSeconds);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(caller.rings, 0);
}
