/*
 * Assembles the run's heads-up display and the animator controllers that its score, health bars
 * and countdown play. Hud::Build creates the canvas and a stretched object on it, then hands that
 * object to one helper per piece, which adds its own objects beneath it. References to the pieces
 * go two ways: into the returned Hud, for the panels built afterwards, and straight into the Game,
 * HealthManager and GameManager that use them. Each controller is built on its first use and
 * shared by every later call, so nothing that belongs to a single object may go into one.
 */
#include "game/scenes/run/Hud.h"

#include <memory>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/gameplay/Countdown.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PausePanelButton.h"
#include "game/player/HealthManager.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/DebugPanel.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

using engine::AnimationClip;
using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using engine::World;
using Controller = std::shared_ptr<const engine::AnimatorController>;
using W = Widgets;

namespace {

const Color barColor = Color::FromBytes(0x5E, 0xE6, 0xB0);
const Color white{1.0f, 1.0f, 1.0f, 1.0f};

// A scale for flat elements: x and y grow together while z stays 1.
Vector3 Uniform(float s) {
    return {s, s, 1.0f};
}

// "score": a short pop of the label.
Controller ScorePop() {
    static const Controller controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("idle");
        b.State("pop").Clip(
            AnimationClip("score_pop")
                .Scale("",
                       {{0.0f, Uniform(1.0f)}, {0.08f, Uniform(1.35f)}, {0.25f, Uniform(1.0f)}}));
        b.AnyState().To("pop").OnTrigger("score");
        // Exit time 1 is the end of the clip, so the pop plays its full 0.25 s and ends back at
        // scale 1 before "idle", which has no clip of its own.
        b.From("pop").To("idle").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

// "rise" lifts the score display over an open panel, "decrease" brings it back.
Controller ScoreDisplay() {
    static const Controller controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("low");
        b.State("rise").Clip(AnimationClip("score_rise")
                                 .Scale("", {{0.0f, Uniform(1.0f)}, {0.25f, Uniform(1.25f)}}));
        // A single key holds the 1.25 that "rise" ends on, so the score stays enlarged for as long
        // as the panel is open.
        b.State("high").Clip(AnimationClip("score_high").Scale("", {{0.0f, Uniform(1.25f)}}));
        b.State("decrease")
            .Clip(AnimationClip("score_decrease")
                      .Scale("", {{0.0f, Uniform(1.25f)}, {0.25f, Uniform(1.0f)}}));
        // Without the self-transition guard, a second "rise" sent during the lift would start it
        // again from scale 1 and the score would jerk. "decrease" is guarded in the same way.
        b.AnyState().To("rise").OnTrigger("rise").CanTransitionToSelf(false);
        b.AnyState().To("decrease").OnTrigger("decrease").CanTransitionToSelf(false);
        b.From("rise").To("high").AtExitTime(1.0f);
        b.From("decrease").To("low").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

// "disappear" shrinks a health bar away, "appear" pops it back.
Controller HealthBar() {
    static const Controller controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("shown").Clip(AnimationClip("bar_shown").Scale("", {{0.0f, Uniform(1.0f)}}));
        // No exit leads out of this state: a lost bar stays at scale 0 until "appear" is sent. It
        // is shrunk, not deactivated, so its animator can still take that trigger.
        b.State("disappear")
            .Clip(
                AnimationClip("bar_disappear")
                    .Scale("",
                           {{0.0f, Uniform(1.0f)}, {0.1f, Uniform(1.2f)}, {0.3f, Uniform(0.0f)}}));
        // Starts at 0, where "disappear" ended, overshoots to 1.2 and settles at the 1 that
        // "shown" holds, so neither end of the clip jumps.
        b.State("appear").Clip(
            AnimationClip("bar_appear")
                .Scale("", {{0.0f, Uniform(0.0f)}, {0.2f, Uniform(1.2f)}, {0.3f, Uniform(1.0f)}}));
        b.AnyState().To("disappear").OnTrigger("disappear");
        b.AnyState().To("appear").OnTrigger("appear");
        b.From("appear").To("shown").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

// Replays from its start each time the countdown shows: the countdown changes its number once a
// scaled second from its activation, as this loop does, so each number lands big and settles.
Controller CountdownTick() {
    static const Controller controller = [] {
        engine::AnimatorControllerBuilder b;
        // The number has settled by 0.3 s. The last key repeats the same scale just to stretch the
        // clip to one second; without it the loop would come round after 0.3 s and run ahead of
        // the count.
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

void BuildScore(World& world, SceneObject& hud, Game& game, Hud& parts) {
    SceneObject& display = W::Element(
        world, hud, "ScoreDisplay", {.size = {600, 220}, .position = {0, -210}, .anchor = W::top});
    parts.scores = display.Add<engine::Animator>(ScoreDisplay(), true);
    SceneObject& score = W::Stretched(world, display, "Score");
    game.scoreText = W::AddLabel(score, {.fontSize = 150, .bold = true});
    score.Add<engine::Outline>().effectDistance = {0.0f, -6.0f};
    score.Add<engine::Animator>(ScorePop());
}

// Adds three bars to the row and registers their animators with `health` from left to right, so
// index 0 of health.bars is the leftmost bar. That order must hold if the bars are laid out
// differently.
SceneObject& BuildHealthBars(World& world, SceneObject& hud, HealthManager& health) {
    SceneObject& bars =
        W::Element(world, hud, "HealthBars",
                   {.size = {360, 80}, .position = {230, -120}, .anchor = W::topLeft});
    constexpr engine::Vector2 barSize{90, 48};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -110, 0 and 110. With bars 90 wide that leaves gaps of 20, and the
        // row spans -155 to 155, inside its 360 width.
        SceneObject& bar = W::Element(
            world, bars, "Bar" + std::to_string(i),
            {.size = barSize, .position = {-110.0f + 110.0f * static_cast<float>(i), 0}});
        bar.Add<engine::Image>(W::RoundedBox(barSize, 22.0f), barColor);
        bar.Add<engine::Outline>().effectDistance = {0.0f, -4.0f};
        health.bars.emplace_back(bar.Add<engine::Animator>(HealthBar()));
    }
    return bars;
}

// Builds the looks and the components only. The click listeners are added by PausePanel, once
// there is a manager for them to call.
SceneObject& BuildPauseButton(World& world, SceneObject& hud) {
    SceneObject& pause =
        W::Element(world, hud, "PauseButton",
                   {.size = {140, 140}, .position = {-120, -120}, .anchor = W::topRight});
    // Opaque: a hazard passing under it must not tint it.
    pause.Add<engine::Image>(engine::SpriteArt::Circle(140), white);
    pause.Add<engine::Button>();
    pause.Add<PausePanelButton>();
    // Each stripe is 18 wide, so they cover -27 to -9 and 9 to 27: the gap between them is as wide
    // as a stripe.
    for (float x : {-18.0f, 18.0f}) {
        SceneObject& stripe =
            W::Element(world, pause, "Stripe", {.size = {18, 56}, .position = {x, 0}});
        stripe.Add<engine::Image>(ThemePalette::Stored().ink);
    }
    return pause;
}

Countdown& BuildCountdown(World& world, SceneObject& hud) {
    SceneObject& countdown =
        W::Element(world, hud, "Countdown", {.size = {600, 400}, .position = {0, 120}});
    W::AddLabel(countdown, {.fontSize = 280, .bold = true});
    countdown.Add<engine::Outline>().effectDistance = {0.0f, -8.0f};
    Countdown& counter = countdown.Add<Countdown>();
    counter.sfxName = "countdown";
    countdown.Add<engine::Animator>(CountdownTick());
    // Waits inactive, because the count and the tick animation both run from the activation;
    // showing the object starts them in step.
    countdown.SetActive(false);
    return counter;
}

}  // namespace

// The world owns the objects made here; the returned struct only refers to them. Run this before
// building anything that takes a Hud, since those builders dereference its canvas, root or pause
// button.
Hud Hud::Build(World& world, Game& game, GameArchitecture::GameManager& manager) {
    Hud parts;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    parts.canvas = canvas;
    SceneObject& hud = W::Stretched(world, canvas, "HUD");
    parts.root = hud;

    BuildScore(world, hud, game, parts);
    HealthManager& health = world.CreateObject("HealthManager").Add<HealthManager>();
    parts.healthBars = BuildHealthBars(world, hud, health);
    SceneObject& pause = BuildPauseButton(world, hud);
    parts.pauseButton = pause;
    game.pauseButton = pause.Get<engine::Button>();
    parts.countdown = BuildCountdown(world, hud);
    // The run controller gets the object, which it can show or hide, while the Hud keeps the
    // Countdown component. The component must be stored first, as the object is reached through
    // it.
    game.countdown = parts.countdown->Object();
    manager.debugPanel = DebugPanel::Build(world, hud);
    return parts;
}

}  // namespace tiltstreak
