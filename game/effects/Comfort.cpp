/*
 * Turns the stored comfort settings into camera shakes, a flash switch and a hit buzz. Settings
 * are read at each call, so a change applies from the next shake or hit. Both ShakeOnce overloads
 * do nothing at level 0 or without a camera shaker.
 */
#include "game/effects/Comfort.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

namespace {

// A hit's buzz: strong enough to feel in a pocket, short enough not to blur the next one.
constexpr float hitStrength = 0.6f;
constexpr float hitSeconds = 0.12f;

}  // namespace

float Comfort::ShakeScale() {
    const int level = engine::Settings::Current().GetInt(keys::shakeLevel, keys::shakeLevelDefault);
    // Clamping comes first, so a stored 15 counts as 10 and gives 1.0, while 7 gives 0.7.
    return static_cast<float>(std::clamp(level, 0, 10)) / 10.0f;
}

void Comfort::ShakeOnce(float magnitude, float roughness, float fadeInSeconds,
                        float fadeOutSeconds) {
    const float scale = ShakeScale();
    if (scale <= 0.0f)
        return;
    if (engine::CameraShake* shake = engine::CameraShake::Instance())
        shake->ShakeOnce(magnitude * scale, roughness, fadeInSeconds, fadeOutSeconds);
}

void Comfort::ShakeOnce(engine::CameraShake::Source& source, float magnitude, float roughness,
                        float fadeInSeconds, float fadeOutSeconds) {
    const float scale = ShakeScale();
    engine::CameraShake* shake = engine::CameraShake::Instance();
    if (scale <= 0.0f || shake == nullptr)
        return;
    // Taken only when a shake will really start; the caller's variable then keeps it for later
    // shakes.
    if (source == 0)
        source = shake->NewSource();
    shake->ShakeOnce(source, magnitude * scale, roughness, fadeInSeconds, fadeOutSeconds);
}

bool Comfort::FlashOn() {
    // Any stored text other than "off" leaves the flash on, whereas HitFeedback needs exactly
    // "on".
    return engine::Settings::Current().GetString(keys::warningFlash, keys::warningFlashDefault) !=
           keys::off;
}

void Comfort::HitFeedback() {
    if (engine::Settings::Current().GetString(keys::hitHaptics, keys::hitHapticsDefault) ==
        keys::on)
        engine::Input::Rumble(hitStrength, hitSeconds);
}

}  // namespace tiltstreak
