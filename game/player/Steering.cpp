/*
 * Loads the stored steering preferences and turns raw input into steering. FromAttitude measures
 * the tilt from the neutral pair and passes it to Shape, which scales and flips each axis; drag
 * input enters at Shape directly. A loaded Steering is a snapshot: a new neutral stored by
 * StoreNeutral shows only after another Load.
 */
#include "game/player/Steering.h"

#include <algorithm>
#include <string>

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

namespace {

// Stored in whole tenths, so 15 means 1.5; the clamp brings a stored number outside the range back
// to its nearest end.
float Sensitivity(const engine::Settings& settings, const char* key) {
    const int tenths = std::clamp(settings.GetInt(key, keys::tiltSensitivityDefault),
                                  keys::tiltSensitivityMin, keys::tiltSensitivityMax);
    return static_cast<float>(tenths) / 10.0f;
}

bool IsOn(const engine::Settings& settings, const char* key, const char* defaultValue) {
    return settings.GetString(key, defaultValue) == keys::on;
}

}  // namespace

Steering Steering::Load() {
    const engine::Settings& settings = engine::Settings::Current();
    Steering steering;
    // An attitude's components lie within -1..1.
    steering.neutralX =
        settings.GetFloat(keys::tiltNeutralX, keys::tiltNeutralXDefault, -1.0f, 1.0f);
    steering.neutralY =
        settings.GetFloat(keys::tiltNeutralY, keys::tiltNeutralYDefault, -1.0f, 1.0f);
    steering.sensitivityX = Sensitivity(settings, keys::tiltSensitivityX);
    steering.sensitivityY = Sensitivity(settings, keys::tiltSensitivityY);
    steering.invertX = IsOn(settings, keys::tiltInvertX, keys::tiltInvertDefault);
    steering.invertY = IsOn(settings, keys::tiltInvertY, keys::tiltInvertDefault);
    steering.drag =
        dragWithoutSensor ||
        settings.GetString(keys::steeringMode, keys::steeringModeDefault) == keys::steeringDrag;
    return steering;
}

// The components cross over: the quaternion's y is the neutral for x input and its x the one for y
// input. FromAttitude has to keep the same pairing.
void Steering::StoreNeutral(const engine::Quaternion& attitude) {
    engine::Settings& settings = engine::Settings::Current();
    settings.SetFloat(keys::tiltNeutralX, attitude.y);
    settings.SetFloat(keys::tiltNeutralY, attitude.x);
}

// The second difference is reversed, so a growing attitude x lowers the y input. With neutrals 0
// and 0.2, an attitude of x 0.05 and y 0.1 gives (0.1, 0.15).
engine::Vector2 Steering::FromAttitude(const engine::Quaternion& attitude) const {
    return Shape({attitude.y - neutralX, neutralY - attitude.x});
}

// Nothing is clamped here: a full drag of 1 at sensitivity 2 leaves as 2, or -2 when inverted.
engine::Vector2 Steering::Shape(engine::Vector2 raw) const {
    return {raw.x * sensitivityX * (invertX ? -1.0f : 1.0f),
            raw.y * sensitivityY * (invertY ? -1.0f : 1.0f)};
}

}  // namespace tiltstreak
