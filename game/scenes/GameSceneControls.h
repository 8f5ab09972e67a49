#pragma once

#include "game/scenes/GameSceneHandles.h"
#include "game/scenes/GameSceneUi.h"

namespace tiltstreak {

/// The player's control options in the game scene: the tilt calibration behind the pause
/// panel's calibrate button and the countdown's zeroing.
class GameSceneControls {
public:
    /// Call after the player and the panels are built.
    static void Add(engine::World& world, const GameSceneHandles& handles,
                    const GameSceneUi::Parts& ui);
};

}  // namespace tiltstreak
