#pragma once

#include <cstdint>

namespace engine {

/// The current world's clock, read as the game code reads time.
class Time {
public:
    /// Scaled seconds of this frame; the physics step (0.02 s) inside physics hooks.
    static float deltaTime();
    /// Real seconds of this frame.
    static float unscaledDeltaTime();
    /// Scaled seconds since start.
    static float time();
    static double timeAsDouble();
    /// Real seconds since start.
    static float realtimeSinceStartup();
    static uint64_t frameCount();
    static float timeScale();
    /// Sets the time scale (0 stops scaled time and physics).
    static void SetTimeScale(float scale);
    /// Scaled seconds per physics step.
    static float fixedDeltaTime();
};

}  // namespace engine
