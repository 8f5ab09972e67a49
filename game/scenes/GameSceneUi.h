#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class Animator;
class Button;
class RichText;
}  // namespace engine

namespace tiltstreak {

class PausePanelManager;

/// Builds the run's screen: score, pause button, health bars, countdown, tutorial, the pause and
/// death panels and the closing transition, under a canvas at 1080 x 1920 reference units.
class GameSceneUi {
public:
    struct Parts {
        engine::Ref<engine::SceneObject> canvasRoot;
        engine::Ref<engine::SceneObject> hudRoot;
        engine::Ref<engine::RichText> scoreText;
        engine::Ref<engine::Animator> scores;
        engine::Ref<engine::SceneObject> pauseButton;
        engine::Ref<engine::SceneObject> countdown;
        engine::Ref<engine::SceneObject> tutorial;
        engine::Ref<engine::SceneObject> debugPanel;
        std::vector<engine::Ref<engine::Animator>> healthBars;
        engine::Ref<PausePanelManager> pausePanel;
        /// The pause panel's button that makes the current tilt neutral; bound by its builder.
        engine::Ref<engine::SceneObject> calibrateButton;
        engine::Ref<PausePanelManager> diePanel;
        engine::Ref<engine::RichText> highScoreText;
        engine::Ref<engine::RichText> doubleCoinText;
        engine::Ref<engine::RichText> summaryText;
        /// The rewarded buttons of the death panel; their rewards are bound by the ads' builder.
        engine::Ref<engine::SceneObject> coinRewardButton;
        engine::Ref<engine::SceneObject> reviveRewardButton;
    };

    /// `steerKey`: the tutorial's first sentence, which says how the front end steers.
    static Parts Build(engine::World& world, const std::string& steerKey);
    /// The full-screen cover tagged "Transition" whose "end" trigger closes a scene.
    static void BuildTransition(engine::World& world);
};

}  // namespace tiltstreak
