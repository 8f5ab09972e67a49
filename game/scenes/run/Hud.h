#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
class World;
}  // namespace engine

namespace GameArchitecture {
class GameManager;
}

namespace tiltstreak {

class Countdown;
class Game;

/// The run's screen-space canvas (1080 x 1920 reference units) and its heads-up display: the
/// score, the three health bars with their HealthManager, the pause button, the countdown and
/// the debug panel. Hands the run controller its score label, countdown and pause button, and
/// the game manager its debug panel.
struct Hud {
    /// The canvas; the panels go on it above the HUD.
    engine::Ref<engine::SceneObject> canvas;
    /// "HUD", covering the canvas.
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> pauseButton;
    /// The row of health bars in the top left corner.
    engine::Ref<engine::SceneObject> healthBars;
    /// The score display's animator: "rise" lifts it over an open panel, "decrease" brings it
    /// back.
    engine::Ref<engine::Animator> scores;
    engine::Ref<Countdown> countdown;

    static Hud Build(engine::World& world, Game& game, GameArchitecture::GameManager& manager);
};

}  // namespace tiltstreak
