#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

class Countdown;
class PlayerScript;
class TimedNotice;

/// Makes the current way of holding the phone the neutral tilt: at once through `Calibrate`
/// (the calibrate buttons), or, with "zero at countdown" on, from the mean attitude over the last
/// half second of every countdown.
class TiltCalibration : public engine::Behaviour {
public:
    /// Told the new neutral at once; may be absent (the menu).
    engine::Ref<PlayerScript> player;
    /// The run's countdown; may be absent.
    engine::Ref<Countdown> countdown;
    /// Scene data: says on screen that the calibration took (the calibrate button's caption).
    engine::Ref<TimedNotice> confirmation;
    /// Read from the settings store at creation.
    bool zeroAtCountdown = false;
    /// Scaled seconds at the end of the countdown whose attitudes are averaged.
    float zeroWindow = 0.5f;

    /// Stores the attitude of this frame as neutral.
    void Calibrate();

    void OnCreate() override;
    void OnFrame() override;

private:
    void UseNeutral(const engine::Quaternion& attitude);

    float sumX = 0.0f;
    float sumY = 0.0f;
    int samples = 0;
};

}  // namespace tiltstreak
