/*
 * Builds the animator controllers of the game scene as small state machines, in which triggers
 * pick the state and keyed clips set scale and alpha. Each function keeps its controller in a
 * local static, so the first call builds it and later calls return the same constant object. The
 * state declared first is the one an animator starts in. Where states follow in their usual order,
 * a clip starts at the values the last one ended on, so the hand-over shows no jump.
 */
#include "game/scenes/GameSceneAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerBuilder.h"

namespace tiltstreak {

using engine::AnimationClip;
using engine::AnimatorControllerBuilder;
using engine::Vector3;
using Controller = std::shared_ptr<const engine::AnimatorController>;

namespace {

Vector3 Uniform(float s) {
    return {s, s, 1.0f};
}

}  // namespace

Controller GameSceneAnimations::ScorePop() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        b.State("idle");
        // An empty path animates the object that carries the animator, where the panel's clips
        // name a child.
        b.State("pop").Clip(
            AnimationClip("score_pop")
                .Scale("",
                       {{0.0f, Uniform(1.0f)}, {0.08f, Uniform(1.35f)}, {0.25f, Uniform(1.0f)}}));
        b.AnyState().To("pop").OnTrigger("score");
        b.From("pop").To("idle").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

Controller GameSceneAnimations::ScoreDisplay() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        b.State("low");
        b.State("rise").Clip(AnimationClip("score_rise")
                                 .Scale("", {{0.0f, Uniform(1.0f)}, {0.25f, Uniform(1.25f)}}));
        // A single key holds the raised size: rise ends at 1.25 and this state keeps it until
        // "decrease" comes.
        b.State("high").Clip(AnimationClip("score_high").Scale("", {{0.0f, Uniform(1.25f)}}));
        b.State("decrease")
            .Clip(AnimationClip("score_decrease")
                      .Scale("", {{0.0f, Uniform(1.25f)}, {0.25f, Uniform(1.0f)}}));
        // A repeated "rise" during the lift is ignored; otherwise the display would snap from,
        // say, 1.2 back to 1.0 and start over.
        b.AnyState().To("rise").OnTrigger("rise").CanTransitionToSelf(false);
        b.AnyState().To("decrease").OnTrigger("decrease").CanTransitionToSelf(false);
        b.From("rise").To("high").AtExitTime(1.0f);
        b.From("decrease").To("low").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

Controller GameSceneAnimations::Borders() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        b.State("shown").Clip(AnimationClip("borders_shown")
                                  .Scale("", {{0.0f, Uniform(1.0f)}})
                                  .Alpha("", {{0.0f, 1.0f}}));
        b.State("disappear")
            .Clip(AnimationClip("borders_disappear")
                      .Scale("", {{0.0f, Uniform(1.0f)}, {0.6f, Uniform(1.15f)}})
                      .Alpha("", {{0.0f, 1.0f}, {0.6f, 0.0f}}));
        // Leaves only from shown, and nothing leads back, so the borders go once and then stay at
        // alpha 0.
        b.From("shown").To("disappear").OnTrigger("disappear");
        return b.Build();
    }();
    return controller;
}

Controller GameSceneAnimations::HealthBar() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        b.State("shown").Clip(AnimationClip("bar_shown").Scale("", {{0.0f, Uniform(1.0f)}}));
        b.State("disappear")
            .Clip(
                AnimationClip("bar_disappear")
                    .Scale("",
                           {{0.0f, Uniform(1.0f)}, {0.1f, Uniform(1.2f)}, {0.3f, Uniform(0.0f)}}));
        b.State("appear").Clip(
            AnimationClip("bar_appear")
                .Scale("", {{0.0f, Uniform(0.0f)}, {0.2f, Uniform(1.2f)}, {0.3f, Uniform(1.0f)}}));
        // The disappear state has no exit of its own, so the bar stays at scale 0 until "appear",
        // whose clip starts from that 0, overshoots to 1.2 and settles at 1.
        b.AnyState().To("disappear").OnTrigger("disappear");
        b.AnyState().To("appear").OnTrigger("appear");
        b.From("appear").To("shown").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

Controller GameSceneAnimations::Panel() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        // The paths are names of the panel's children: renaming "Card" or "Dim" there would leave
        // these tracks without a target.
        b.State("closed").Clip(AnimationClip("panel_closed")
                                   .Scale("Card", {{0.0f, Uniform(0.0f)}})
                                   .Alpha("Dim", {{0.0f, 0.0f}}));
        // The dim stops at 0.6, so the field stays visible behind the panel; close starts from
        // that same 0.6 and from card scale 1.
        b.State("open").Clip(
            AnimationClip("panel_open")
                .Scale("Card",
                       {{0.0f, Uniform(0.0f)}, {0.18f, Uniform(1.08f)}, {0.25f, Uniform(1.0f)}})
                .Alpha("Dim", {{0.0f, 0.0f}, {0.25f, 0.6f}}));
        b.State("close").Clip(AnimationClip("panel_close")
                                  .Scale("Card", {{0.0f, Uniform(1.0f)}, {0.25f, Uniform(0.0f)}})
                                  .Alpha("Dim", {{0.0f, 0.6f}, {0.25f, 0.0f}}));
        b.AnyState().To("open").OnTrigger("pause").CanTransitionToSelf(false);
        b.AnyState().To("close").OnTrigger("continue").CanTransitionToSelf(false);
        b.From("close").To("closed").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

Controller GameSceneAnimations::PanelButton() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        b.State("in").Clip(
            AnimationClip("button_in")
                .Scale("", {{0.0f, Uniform(0.0f)}, {0.2f, Uniform(1.1f)}, {0.3f, Uniform(1.0f)}}));
        b.State("shown");
        b.State("out").Clip(
            AnimationClip("button_out").Scale("", {{0.0f, Uniform(1.0f)}, {0.25f, Uniform(0.0f)}}));
        b.From("in").To("shown").AtExitTime(1.0f);
        // Accepted even while the button still pops in. There is no way back from out, so the
        // button stays at scale 0 until its animator starts afresh.
        b.AnyState().To("out").OnTrigger("continue").CanTransitionToSelf(false);
        return b.Build();
    }();
    return controller;
}

// The final key changes no size; it stretches the clip to one second. Without it the loop would
// last 0.3 s and the number would pop more than three times a second.
Controller GameSceneAnimations::CountdownTick() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        // The countdown changes its number once a scaled second from its activation, as this
        // loop does, so each number lands big and settles.
        b.State("tick").Clip(AnimationClip("countdown_tick")
                                 .Scale("", {{0.0f, Uniform(1.6f)},
                                             {0.18f, Uniform(0.92f)},
                                             {0.3f, Uniform(1.0f)},
                                             {1.0f, Uniform(1.0f)}})
                                 .SetLoop(true));
        return b.Build();
    }();
    return controller;
}

Controller GameSceneAnimations::Transition() {
    static const Controller controller = [] {
        AnimatorControllerBuilder b;
        // As the first state it needs no trigger: the fade from alpha 1 to 0 plays as soon as the
        // animator runs.
        b.State("open").Clip(
            AnimationClip("transition_open").Alpha("", {{0.0f, 1.0f}, {transitionSeconds, 0.0f}}));
        b.State("end").Clip(
            AnimationClip("transition_end").Alpha("", {{0.0f, 0.0f}, {transitionSeconds, 1.0f}}));
        // Nothing leads out of end, so the screen stays covered once it has closed.
        b.AnyState().To("end").OnTrigger("end").CanTransitionToSelf(false);
        return b.Build();
    }();
    return controller;
}

}  // namespace tiltstreak
