/*
 * Sets the neutral tilt, either at once from a calibrate call or from samples taken as the
 * countdown runs out. Both ways end in UseNeutral, which stores the attitude and refreshes the
 * player's steering. OnFrame adds up samples while the countdown is active and stores their mean
 * on the first frame it finds it inactive, then clears the sums for the next countdown.
 */
#include "game/player/TiltCalibration.h"

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Countdown.h"
#include "game/player/PlayerScript.h"
#include "game/player/Steering.h"
#include "game/replay/RunTape.h"
#include "game/text/TimedNotice.h"

namespace tiltstreak {

void TiltCalibration::OnCreate() {
    // The menu has no player to switch the sensor on, and its calibrate button needs it.
    engine::Input::EnableGyro(true);
    zeroAtCountdown = engine::Settings::Current().GetString(
                          keys::tiltZeroAtCountdown, keys::tiltZeroAtCountdownDefault) == keys::on;
}

void TiltCalibration::Calibrate() {
    UseNeutral(engine::Input::GyroAttitude());
    if (confirmation)
        confirmation->ShowTranslation("calibrated");
    if (GameArchitecture::AudioManager::Instance)
        GameArchitecture::AudioManager::Instance->PlayClip("change");
}

void TiltCalibration::UseNeutral(const engine::Quaternion& attitude) {
    Steering::StoreNeutral(attitude);
    // Load reads the settings back, so the store above has to come first.
    if (player)
        player->steering = Steering::Load();
}

void TiltCalibration::OnFrame() {
    if (!zeroAtCountdown || !countdown || RunTape::Watching())
        return;
    const bool counting = countdown->Object().ActiveInHierarchy();
    // Paused frames do not count: the countdown stands still in them.
    if (counting && countdown->timer <= zeroWindow && engine::Time::deltaTime() > 0.0f) {
        const engine::Quaternion attitude = engine::Input::GyroAttitude();
        sumX += attitude.x;
        sumY += attitude.y;
        ++samples;
    } else if (!counting && samples > 0) {
        // At least one sample exists here, so the division is defined: sums of 0.6 and 0.3 over 3
        // samples give 0.2 and 0.1. Only x and y are averaged because StoreNeutral reads nothing
        // else; 0 and 1 just fill the quaternion.
        const float n = static_cast<float>(samples);
        UseNeutral({sumX / n, sumY / n, 0.0f, 1.0f});
        sumX = sumY = 0.0f;
        samples = 0;
    }
}

}  // namespace tiltstreak
