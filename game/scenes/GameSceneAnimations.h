#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace tiltstreak {

/// The animation controllers of the game scene's labels, bars, panels and transition. Each is
/// built once and shared by every animator that plays it.
class GameSceneAnimations {
public:
    /// "score": a short pop of the label.
    static std::shared_ptr<const engine::AnimatorController> ScorePop();
    /// "rise" lifts the score display over an open panel, "decrease" brings it back.
    static std::shared_ptr<const engine::AnimatorController> ScoreDisplay();
    /// "disappear": the field borders grow and fade out in 0.6 s.
    static std::shared_ptr<const engine::AnimatorController> Borders();
    /// "disappear" shrinks a health bar away, "appear" pops it back.
    static std::shared_ptr<const engine::AnimatorController> HealthBar();
    /// "pause" opens the panel (its "Dim" and "Card" children), "continue" closes it.
    static std::shared_ptr<const engine::AnimatorController> Panel();
    /// Pops in when activated; "continue" shrinks it away.
    static std::shared_ptr<const engine::AnimatorController> PanelButton();
    /// Replays from its start each time the countdown shows: every number pops in as it appears
    /// (seconds, scaled: one number a second).
    static std::shared_ptr<const engine::AnimatorController> CountdownTick();
    /// Opens the scene from black; "end" closes it to black in as long.
    static std::shared_ptr<const engine::AnimatorController> Transition();

    /// Seconds of the transition's opening and closing.
    static constexpr float transitionSeconds = 0.4f;
};

}  // namespace tiltstreak
