#pragma once

#include "engine/render/CameraShake.h"

namespace tiltstreak {

/// The player's comfort options, read from the settings store when used: how hard the camera
/// shakes, whether the background flashes on a hit, and whether a hit buzzes the device.
class Comfort {
public:
    /// Every camera shake's magnitude is multiplied by this: the shake level / 10, 0 to 1.
    static float ShakeScale();
    /// Starts one camera shake, scaled by the shake level; none at level 0. Fades in scaled
    /// seconds, as `engine::CameraShake::ShakeOnce`.
    static void ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                          float fadeOutSeconds);
    /// The same for a caller that shakes again and again: its shakes renew one another instead
    /// of adding up. `source` is the caller's own, 0 until its first shake gives it one.
    static void ShakeOnce(engine::CameraShake::Source& source, float magnitude, float roughness,
                          float fadeInSeconds, float fadeOutSeconds);
    /// True unless the player switched the warning flash off.
    static bool FlashOn();
    /// A short buzz of the phone or gamepad for a hit, when the player wants it.
    static void HitFeedback();
};

}  // namespace tiltstreak
