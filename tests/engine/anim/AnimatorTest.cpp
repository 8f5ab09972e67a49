/*
 * Builds small animator controllers in code, steps them frame by frame and checks states,
 * triggers, clip output and events. Some tests go through AnimWorld, whose animation system
 * updates an animator on a labelled object; others use an Animator directly. The frame that enters
 * a state shows its clip at time 0, so n frames later the clip stands at n / 60 s times the
 * state's speed, and the frame counts below rest on this.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// A drawn thing with one colour, as sprites and labels are.
class Swatch : public Component, public Tintable {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    Color color{1, 1, 1, 1};
};

class Counter : public Behaviour {
public:
    void Hit() { ++hits; }
    int hits = 0;
};

// Grows from 1 to 2 at half the length and back. The first and last keys are equal, so an object
// that keeps the last key is at its usual size.
AnimationClip Pop(float length) {
    AnimationClip clip("pop");
    clip.Scale("", {{0.0f, {1, 1, 1}}, {length / 2, {2, 2, 1}}, {length, {1, 1, 1}}});
    return clip;
}

// The controller a score label uses: idle, a pop on every "score", back to idle once popped.
std::shared_ptr<const AnimatorController> ScoreController(float popLength, float popSpeed) {
    AnimatorControllerBuilder b;
    b.State("idle");
    b.State("pop").Clip(Pop(popLength)).Speed(popSpeed);
    b.AnyState().To("pop").OnTrigger("score");
    b.From("pop").To("idle").AtExitTime(1.0f);
    return b.Build();
}

struct AnimWorld {
    World world;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;

    AnimWorld(std::shared_ptr<const AnimatorController> controller, bool unscaled = false) {
        world.AddSystem<AnimationSystem>();
        // Both pointers stay null until this builder runs, which LoadSceneNow does inside the
        // constructor. The unscaled flag is captured by reference, so the builder must not run
        // once the constructor has returned; the controller is captured as a copy.
        world.RegisterScene(0, [&, controller](World& w) {
            object = &w.CreateObject("Label");
            w.CreateObject("Glow", object).Add<Swatch>();
            animator = &object->Add<Animator>(controller, unscaled);
        });
        world.LoadSceneNow(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(frameSeconds);
    }
};

}  // namespace

TEST(Animator, TriggerTakesEffectAtTheNextUpdateAndIsConsumed) {
    AnimWorld w(ScoreController(0.5f, 1.0f));
    w.Frames(1);
    EXPECT_EQ(w.animator->CurrentStateName(), "idle");
    w.animator->SetTrigger("score");
    EXPECT_EQ(w.animator->CurrentStateName(), "idle") << "nothing moves before the update";
    w.Frames(1);
    EXPECT_EQ(w.animator->CurrentStateName(), "pop");
    EXPECT_FALSE(w.animator->IsTriggerSet("score"));
    // The clip is written from the first update on: scale climbs toward 2 at 0.25 s.
    w.Frames(15);
    // 15 frames are 0.25 s, the middle key of the 0.5 s clip. z is 1 in all three keys and must
    // not move with x.
    EXPECT_NEAR(w.object->transform.LocalScale().x, 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(w.object->transform.LocalScale().z, 1.0f);
}

TEST(Animator, StateLengthIsClipLengthOverSpeed) {
    struct Case {
        float clipLength, speed, expected;
    };
    // 1.2 s at speed 0.5 lasts 1.2 / 0.5 = 2.4 s. A negative speed counts by its size: 1 s at -2
    // lasts 0.5 s.
    for (const Case& c : {Case{0.5f, 1.0f, 0.5f}, Case{0.5f, 2.0f, 0.25f}, Case{1.2f, 0.5f, 2.4f},
                          Case{1.0f, -2.0f, 0.5f}}) {
        Animator animator(ScoreController(c.clipLength, c.speed));
        ASSERT_TRUE(animator.Play("pop"));
        EXPECT_FLOAT_EQ(animator.CurrentStateLength(), c.expected);
    }
    Animator idle(ScoreController(1.0f, 1.0f));
    EXPECT_EQ(idle.CurrentStateName(), "idle");
    EXPECT_EQ(idle.CurrentStateLength(), 0.0f) << "a state without a clip lasts nothing";
    EXPECT_EQ(idle.CurrentStateLength(1), 0.0f) << "only one layer";
}

TEST(Animator, ExitTimeReturnsAfterTheStateHasPlayedOut) {
    // At speed 2 a 0.5 s clip plays out in 0.25 s of game time.
    AnimWorld w(ScoreController(0.5f, 2.0f));
    w.Frames(1);
    w.animator->SetTrigger("score");
    w.Frames(1);
    ASSERT_EQ(w.animator->CurrentStateName(), "pop");
    // 13 / 60 = 0.217 s is under the 0.25 s play time; two more frames make 15 / 60 = 0.25 s, and
    // the exit is taken on that very frame.
    w.Frames(13);
    EXPECT_EQ(w.animator->CurrentStateName(), "pop") << "0.217 s in";
    w.Frames(2);
    EXPECT_EQ(w.animator->CurrentStateName(), "idle") << "0.25 s in";
    EXPECT_FLOAT_EQ(w.object->transform.LocalScale().x, 1.0f) << "the last key stays written";
}

TEST(Animator, TriggerNoTransitionCanTakeStaysSetUntilOneCan) {
    AnimatorControllerBuilder b;
    b.State("closed");
    b.State("opening").Clip(Pop(0.2f));
    b.State("open");
    // Needs both the trigger and the bool, so a trigger set while locked is kept and not used up.
    b.From("closed").To("opening").OnTrigger("open").When("unlocked");
    b.From("opening").To("open").AtExitTime(1.0f);
    b.From("open").To("closed").OnTrigger("close");
    AnimWorld w(b.Build());
    w.animator->SetTrigger("open");
    w.Frames(10);
    EXPECT_EQ(w.animator->CurrentStateName(), "closed");
    EXPECT_TRUE(w.animator->IsTriggerSet("open"));

    w.animator->SetBool("unlocked", true);
    w.Frames(1);
    EXPECT_EQ(w.animator->CurrentStateName(), "opening");
    EXPECT_FALSE(w.animator->IsTriggerSet("open"));

    // "close" waits through the opening clip, then is taken from "open".
    w.animator->SetTrigger("close");
    // The 0.2 s clip ends at frame 12. The waiting trigger is not taken in that same update: the
    // open state is held for one frame first.
    w.Frames(12);
    EXPECT_EQ(w.animator->CurrentStateName(), "open");
    w.Frames(1);
    EXPECT_EQ(w.animator->CurrentStateName(), "closed");
    EXPECT_FALSE(w.animator->IsTriggerSet("close"));

    // This trigger was used up earlier and the bool is still true, so only the missing trigger
    // keeps the state closed.
    w.animator->ResetTrigger("open");
    w.Frames(2);
    EXPECT_EQ(w.animator->CurrentStateName(), "closed");
}

TEST(Animator, AlternativeConditionsEitherFire) {
    AnimatorControllerBuilder b;
    b.State("a");
    b.State("b");
    // Reads as (left and right) or jump: conditions in a row must all hold, and Or starts an
    // alternative group.
    b.From("a").To("b").When("left").When("right").Or().OnTrigger("jump");
    const auto controller = b.Build();
    struct Case {
        bool left, right, jump, toB;
    };
    for (const Case& c : {Case{true, true, false, true}, Case{true, false, false, false},
                          Case{false, false, true, true}, Case{false, true, false, false}}) {
        Animator animator(controller);
        animator.Update(0.0f);
        animator.SetBool("left", c.left);
        animator.SetBool("right", c.right);
        if (c.jump)
            animator.SetTrigger("jump");
        animator.Update(frameSeconds);
        EXPECT_EQ(animator.IsInState("b"), c.toB) << c.left << c.right << c.jump;
    }
}

TEST(Animator, ColourAndAlphaTracksDriveTheTintableOfAChild) {
    AnimatorControllerBuilder b;
    AnimationClip fade("fade");
    fade.Tint("Glow", {{0.0f, Color{1, 0, 0, 1}}, {1.0f, Color{0, 0, 1, 1}}});
    fade.Alpha("Glow", {{0.0f, 1.0f}, {1.0f, 0.0f}});
    b.State("fade").Clip(fade);
    AnimWorld w(b.Build());
    auto* swatch = w.object->FindChild("Glow")->Get<Swatch>();
    w.Frames(1);
    EXPECT_EQ(swatch->color, (Color{1, 0, 0, 1}));
    w.Frames(30);
    EXPECT_NEAR(swatch->color.r, 0.5f, 0.01f);
    EXPECT_NEAR(swatch->color.b, 0.5f, 0.01f);
    EXPECT_NEAR(swatch->color.a, 0.5f, 0.01f) << "the alpha track writes over the colour's alpha";
    // 1.5 s into a 1 s clip that does not loop: the last keys are held.
    w.Frames(60);
    EXPECT_EQ(swatch->color, (Color{0, 0, 1, 0}));
}

TEST(Animator, TracksOnPathsRotationAndTheActiveFlag) {
    AnimatorControllerBuilder b;
    AnimationClip show("show");
    show.Position("Glow", {{0.0f, {0, 0, 0}}, {1.0f, {4, -2, 0}}});
    show.RotationZ("", {{0.0f, 0.0f}, {1.0f, 90.0f}});
    show.Active("Glow", {{0.0f, true}, {0.5f, false}});
    // A path that leads to no child is skipped; the last check shows that it does not fall back to
    // the root, whose scale stays 1.
    show.Scale("No/Such/Child", {{0.0f, {3, 3, 3}}});
    b.State("show").Clip(show);
    AnimWorld w(b.Build());
    SceneObject* glow = w.object->FindChild("Glow");
    w.Frames(1);
    // A quarter of the 1 s clip: x is 4 * 0.25 = 1 and the angle 90 * 0.25 = 22.5 degrees.
    w.Frames(15);
    EXPECT_NEAR(glow->transform.LocalPosition().x, 1.0f, 0.01f);
    EXPECT_NEAR(w.object->transform.LocalRotation().ZDegrees(), 22.5f, 0.1f);
    EXPECT_TRUE(glow->ActiveSelf()) << "active keys hold until the next key";
    w.Frames(15);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_EQ(w.object->transform.LocalScale(), Vector3::One());
}

TEST(Animator, EventsFireOnceForEachPassOfTheirTime) {
    AnimatorControllerBuilder b;
    AnimationClip spin("spin");
    // The clip has events but no tracks, so its length is set outright; the last event lies
    // half-way, at 0.25 s.
    spin.SetLength(0.5f).SetLoop(true);
    spin.Event(0.0f, "Start", &Counter::Hit);
    spin.Event(0.25f, "Half", &Counter::Hit);
    b.State("spin").Clip(spin);
    AnimWorld w(b.Build());
    auto& counter = w.object->Add<Counter>();
    w.Frames(1);
    EXPECT_EQ(counter.hits, 1) << "the event at 0 fires on entry";
    // 0.83 s into a 0.5 s loop: 0.25, 0.5 (the loop's start again) and 0.75 have passed.
    w.Frames(50);
    EXPECT_EQ(counter.hits, 4);
    // 1.33 s: then 1.0 and 1.25.
    w.Frames(30);
    EXPECT_EQ(counter.hits, 6);
}

TEST(Animator, ScaledAnimatorsFreezeWhileTheGameIsPausedAndUnscaledOnesGoOn) {
    for (bool unscaled : {false, true}) {
        AnimatorControllerBuilder b;
        AnimationClip slide("slide");
        slide.Position("", {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}});
        b.State("slide").Clip(slide);
        AnimWorld w(b.Build(), unscaled);
        w.Frames(6);
        const float before = w.object->transform.LocalPosition().x;
        // Stops game time from here on. The 30 frames still bring 0.5 s of real time, and the
        // slide covers 1 unit a second, hence the 0.5 expected of the unscaled animator. At 36
        // frames in all it has not reached the clip's end.
        w.world.MutableClock().timeScale = 0.0f;
        w.Frames(30);
        const float after = w.object->transform.LocalPosition().x;
        if (unscaled) {
            EXPECT_NEAR(after - before, 0.5f, 0.01f);
        } else {
            EXPECT_FLOAT_EQ(after, before);
        }
    }
}

TEST(Animator, InactiveObjectsAreNotAnimatedAndStartOverWhenShownAgain) {
    AnimWorld w(ScoreController(0.5f, 1.0f));
    w.Frames(1);
    w.animator->SetTrigger("score");
    // The first frame enters the pop and the second moves the scale off 1, so the frozen value is
    // not simply the resting one.
    w.Frames(2);
    ASSERT_EQ(w.animator->CurrentStateName(), "pop");
    w.object->SetActive(false);
    const Vector3 frozen = w.object->transform.LocalScale();
    w.Frames(10);
    EXPECT_EQ(w.object->transform.LocalScale(), frozen);
    w.object->SetActive(true);
    // Checked without a frame in between: the state is back at its start before the next update.
    EXPECT_EQ(w.animator->CurrentStateName(), "idle");
}

TEST(Animator, BuilderDropsTransitionsToUnknownStatesWithAnError) {
    LogCapture log;
    AnimatorControllerBuilder b;
    b.State("a");
    b.From("a").To("missing").OnTrigger("go");
    const auto controller = b.Build();
    // Only the bad transition goes; the controller is still built and keeps its state.
    EXPECT_TRUE(controller->states[0].transitions.empty());
    EXPECT_EQ(log.ErrorCount(), 1u);
}
