#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"

namespace tiltstreak {

/// The player's own steering preferences: where the tilt is neutral, how strongly and in which
/// direction each axis steers, and whether a finger drag steers instead. At the stored defaults
/// the attitude maps exactly as (y, 0.2 - x).
class Steering {
public:
    /// Attitude component (the quaternion's y) that gives no x input.
    float neutralX = 0.0f;
    /// Attitude component (the quaternion's x) that gives no y input.
    float neutralY = 0.2f;
    /// Input multipliers per axis, 0.5 to 2.
    float sensitivityX = 1.0f;
    float sensitivityY = 1.0f;
    bool invertX = false;
    bool invertY = false;
    /// A finger held on the field steers instead of the tilt.
    bool drag = false;

    /// Set by a front end whose device gives no tilt (a sensor that never answered or was
    /// refused): a finger drag steers, whatever the stored choice says. Not stored.
    static inline bool dragWithoutSensor = false;

    /// The preferences in the settings store.
    static Steering Load();
    /// Stores `attitude` as the one that steers nowhere (the settings store's neutral pair).
    static void StoreNeutral(const engine::Quaternion& attitude);

    /// Steering input (-1..1 per axis for ordinary tilts) for the phone's attitude.
    engine::Vector2 FromAttitude(const engine::Quaternion& attitude) const;
    /// `raw` input with this sensitivity and inversion applied.
    engine::Vector2 Shape(engine::Vector2 raw) const;
};

}  // namespace tiltstreak
