/*
 * Checks calls queued by name: a component ties the name to a method in its constructor, Invoke
 * queues the call with a delay, and world.Frame moves time on until it falls due. A counter in the
 * component shows how often the call ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

class Caller : public Behaviour {
public:
    Caller() { Invokable("Ring", &Caller::Ring); }
    void Ring() { ++rings; }
    int rings = 0;
};

}  // namespace

TEST(DelayedCall, FiresOnceAfterItsDelayInScaledTimeAlsoWhileInactive) {
    World world;
    Caller& caller = world.CreateObject("c").Add<Caller>();
    caller.Invoke("Ring", 1.0f);
    caller.Object().SetActive(false);
    // 59 frames of 1/60 s come to about 0.983 s, just short of the 1 s delay; the next frame
    // reaches it.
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
    caller.Invoke("Ring", 0.1f);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i)
        world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 0);
    // The 30 frames further down last 0.5 s, well past the 0.1 s that the first call still has to
    // wait.
    Time::SetTimeScale(1.0f);

    Caller& other = world.CreateObject("o").Add<Caller>();
    other.Invoke("Ring", 0.1f);
    world.Destroy(other.Object());
    for (int i = 0; i < 30; ++i)
        world.Frame(frameSeconds);
    EXPECT_EQ(caller.rings, 1);
}

TEST(DelayedCall, UnknownNameIsAnErrorLine) {
    World world;
    LogCapture log;
    world.CreateObject("c").Add<Caller>().Invoke("Nope", 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1u);
}
