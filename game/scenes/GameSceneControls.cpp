/*
 * Creates the tilt calibration object and links it to the player, the countdown and the calibrate
 * button, each of them optional. Without a button the calibration still exists, so zeroing at the
 * countdown keeps working.
 */
#include "game/scenes/GameSceneControls.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/gameplay/Countdown.h"
#include "game/player/PlayerScript.h"
#include "game/player/TiltCalibration.h"

namespace tiltstreak {

void GameSceneControls::Add(engine::World& world, const GameSceneHandles& handles,
                            const GameSceneUi::Parts& ui) {
    auto& calibration = world.CreateObject("TiltCalibration").Add<TiltCalibration>();
    if (handles.player)
        calibration.player = handles.player->Get<PlayerScript>();
    if (ui.countdown)
        calibration.countdown = ui.countdown->Get<Countdown>();
    if (!ui.calibrateButton)
        return;
    if (auto* button = ui.calibrateButton->GetInChildren<engine::Button>(true)) {
        // Holds a Ref, not a plain reference, so a click after the calibration is gone does
        // nothing.
        button->onClick.AddListener([ref = engine::Ref<TiltCalibration>(calibration)] {
            if (ref)
                ref->Calibrate();
        });
    }
}

}  // namespace tiltstreak
