#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

class Game;

/// The objects of the game scene that other builders attach their parts to.
struct GameSceneHandles {
    /// Carries the main Camera (orthographic half height 5, centred on the origin).
    engine::Ref<engine::SceneObject> mainCamera;
    /// Root of the screen-space UI (a Canvas at 1080 x 1920 reference units).
    engine::Ref<engine::SceneObject> canvasRoot;
    /// The run's on-screen labels and buttons, under canvasRoot, drawn below the panels.
    engine::Ref<engine::SceneObject> hudRoot;
    /// Tagged "Player": PlayerScript, PlayerMovementScript, PlayerCollisionScript, RigidBody2D.
    engine::Ref<engine::SceneObject> player;
    /// The run controller; set its launcherManager.
    engine::Ref<Game> game;
    /// World-space parent of the play field's objects (platform, shadows, backdrop).
    engine::Ref<engine::SceneObject> fieldRoot;
};

}  // namespace tiltstreak
