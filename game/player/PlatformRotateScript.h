#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Turns the play platform faster as the streak grows.
class PlatformRotateScript : public engine::Behaviour {
public:
    /// Counter-clockwise when true.
    bool turnLeft = true;
    /// Degrees per second, recomputed every frame.
    float turnSpeed = 0.0f;
    /// Degrees per second without a streak.
    float initialSpeed = 50.0f;
    /// Degrees per second at most (negative when turning clockwise).
    float maxSpeed = 300.0f;

    /// Degrees per second for the current streak, limited by |maxSpeed| either way.
    float getStreakSpeed() const;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
