/*
 * Checks how coroutines started on a component wait, resume and end. StartRoutine runs a routine
 * up to its first wait; after that world.Frame resumes it once its wait is over, and stopping it
 * or losing its host ends it early. The routines report through references to locals of the test,
 * so those locals must outlive them.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

class Host : public Behaviour {};

Routine WaitScaled(float seconds, bool& done) {
    co_await Seconds(seconds);
    done = true;
}
Routine WaitReal(float seconds, bool& done) {
    co_await RealSeconds(seconds);
    done = true;
}
Routine WaitEndOfFrame(bool& done) {
    co_await EndOfFrame();
    done = true;
}

// Shows that a coroutine's locals are destroyed: the flag is set when the guard goes, even if the
// routine never gets past its wait.
struct Guard {
    bool& released;
    ~Guard() { released = true; }
};

Routine HoldGuard(bool& released, bool& finished) {
    Guard guard{released};
    co_await Seconds(10.0f);
    finished = true;
}

Routine Counting(int& resumes) {
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

// Switches off the host from inside a routine running on that same host, just after a second
// routine has reached its first wait.
Routine StartSecondThenDeactivate(Host& host, int& secondResumes) {
    host.StartRoutine(Counting(secondResumes));
    host.Object().SetActive(false);
    co_return;
}

Routine Child(std::vector<std::string>& steps) {
    steps.push_back("child start");
    co_await NextFrame();
    steps.push_back("child end");
}

Routine Parent(std::vector<std::string>& steps) {
    steps.push_back("parent start");
    // Child runs at once up to its own wait, and this routine goes on only when Child has
    // finished.
    co_await Child(steps);
    steps.push_back("parent after child");
}

struct Fixture {
    // Must stay above host, whose initializer uses the world.
    World world;
    Host& host = world.CreateObject("host").Add<Host>();
};

}  // namespace

TEST(Routine, ScaledWaitStandsStillAtTimeScaleZeroWhileRealAndEndOfFrameWaitsGoOn) {
    Fixture f;
    bool scaled = false, real = false, endOfFrame = false;
    Time::SetTimeScale(0.0f);
    f.host.StartRoutine(WaitScaled(0.5f, scaled));
    f.host.StartRoutine(WaitReal(0.5f, real));
    f.host.StartRoutine(WaitEndOfFrame(endOfFrame));
    // 60 frames are 1 s of real time, past the 0.5 s wait, while scaled time does not move.
    for (int i = 0; i < 60; ++i)
        f.world.Frame(frameSeconds);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    EXPECT_TRUE(endOfFrame);
    Time::SetTimeScale(1.0f);
    // 29 frames give about 0.483 s of scaled time, so the wait needs one more. Nothing was counted
    // while the scale was zero.
    for (int i = 0; i < 29; ++i)
        f.world.Frame(frameSeconds);
    EXPECT_FALSE(scaled);
    f.world.Frame(frameSeconds);
    EXPECT_TRUE(scaled) << "resumes in the first frame at which 0.5 s has passed";
}

TEST(Routine, UntilIsTestedAtOnceThenOncePerFrame) {
    Fixture f;
    int tests = 0;
    bool done = false;
    // The state comes in as parameters, which are kept in the coroutine itself, so it does not
    // depend on captures of the lambda object.
    auto routine = [](int& tests, bool& done, bool alreadyTrue) -> Routine {
        co_await Until([&tests, alreadyTrue] {
            ++tests;
            return alreadyTrue || tests >= 3;
        });
        done = true;
    };
    f.host.StartRoutine(routine(tests, done, true));
    EXPECT_TRUE(done) << "a condition that already holds does not wait";
    EXPECT_EQ(tests, 1);

    tests = 0;
    done = false;
    f.host.StartRoutine(routine(tests, done, false));
    // The condition turns true on its third test: one at the start, then one in each of two
    // frames.
    EXPECT_EQ(tests, 1);
    f.world.Frame(frameSeconds);
    EXPECT_EQ(tests, 2);
    EXPECT_FALSE(done);
    f.world.Frame(frameSeconds);
    EXPECT_TRUE(done);
}

TEST(Routine, DeactivatingItsOwnHostLeavesTheSecondRoutineNeverResumed) {
    Fixture f;
    int secondResumes = 0;
    f.host.StartRoutine(StartSecondThenDeactivate(f.host, secondResumes));
    // Switching the host on again does not bring back a routine that ended when it went inactive.
    f.host.Object().SetActive(true);
    for (int i = 0; i < 5; ++i)
        f.world.Frame(frameSeconds);
    EXPECT_EQ(secondResumes, 0);
    EXPECT_EQ(f.world.GetScheduler().ActiveCount(), 0u);
}

TEST(Routine, StoppedRoutineRunsItsRaiiLocals) {
    Fixture f;
    bool released = false, finished = false;
    const RoutineHandle handle = f.host.StartRoutine(HoldGuard(released, finished));
    EXPECT_TRUE(f.world.GetScheduler().IsRunning(handle));
    f.host.StopRoutine(handle);
    // No frame has run since the stop, so the locals are destroyed within StopRoutine.
    EXPECT_TRUE(released);
    EXPECT_FALSE(finished);

    released = false;
    f.host.StartRoutine(HoldGuard(released, finished));
    f.world.Destroy(f.host.Object());
    // Destroy takes effect at the end of a frame, so the routine is let go only here.
    f.world.Frame(frameSeconds);
    EXPECT_TRUE(released) << "destroying the host stops its routines";
}

TEST(Routine, AwaitedChildRunsAtOnceAndResumesItsParent) {
    Fixture f;
    std::vector<std::string> steps;
    f.host.StartRoutine(Parent(steps));
    // Both entries are there before any frame: the start runs through the parent into the child up
    // to the child's wait.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
    f.world.Frame(frameSeconds);
    EXPECT_EQ(steps.back(), "parent after child");
    EXPECT_EQ(f.world.GetScheduler().ActiveCount(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveHost) {
    Fixture f;
    bool done = false;
    f.host.Object().SetActive(false);
    // The returned handle tests false when nothing was started, and the routine body never runs,
    // not even later.
    EXPECT_FALSE(f.host.StartRoutine(WaitEndOfFrame(done)));
    f.host.Object().SetActive(true);
    f.world.Frame(frameSeconds);
    EXPECT_FALSE(done);
}

TEST(Routine, PhysicsTickRunsFiveStepsInSixFramesAndNoneAtTimeScaleZero) {
    Fixture f;
    int steps = 0;
    auto counter = [](int& steps) -> Routine {
        for (;;) {
            co_await NextPhysicsStep();
            ++steps;
        }
    };
    f.host.StartRoutine(counter(steps));
    for (int i = 0; i < 6; ++i)
        f.world.Frame(frameSeconds);
    // Six frames last 0.1 s, which holds five physics steps of 0.02 s.
    EXPECT_EQ(steps, 5);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        f.world.Frame(frameSeconds);
    EXPECT_EQ(steps, 5);
}

TEST(Routine, NextFrameWaitBegunInAFrameHookResumesInTheNextFrame) {
    struct Starter : Behaviour {
        int resumedInFrame = 0;
        bool started = false;
        void OnFrame() override {
            if (started)
                return;
            started = true;
            // The lambda is a temporary, gone when this statement ends, while the routine lives
            // on. Passing the component as a parameter avoids a capture that would dangle on
            // resuming.
            StartRoutine([](Starter& self) -> Routine {
                co_await NextFrame();
                self.resumedInFrame = static_cast<int>(Time::frameCount());
            }(*this));
        }
    };
    World world;
    Starter& starter = world.CreateObject("s").Add<Starter>();
    world.Frame(frameSeconds);  // the routine starts in frame 1's frame hook
    // Zero means not resumed yet: the wait must not end in the frame in which it began.
    EXPECT_EQ(starter.resumedInFrame, 0);
    world.Frame(frameSeconds);
    EXPECT_EQ(starter.resumedInFrame, 2);
}
