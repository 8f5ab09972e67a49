#pragma once

#include <cstdint>

namespace engine {

/// The world's time base. Scaled time stops while `timeScale` is 0; real time does not.
struct FrameClock {
    /// Real seconds of the last frame (fixed in headless runs).
    float unscaledDeltaTime = 0.0f;
    /// Scaled seconds of the last frame: min(unscaled, maximumDeltaTime) x timeScale.
    float deltaTime = 0.0f;
    /// Scaled seconds since start.
    double time = 0.0;
    /// Real seconds since start.
    double realtimeSinceStartup = 0.0;
    /// Frames begun since start (1 in the first frame).
    uint64_t frameCount = 0;
    float timeScale = 1.0f;
    /// Scaled seconds per physics step.
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Most physics steps run in one frame; the rest of the accumulated time is dropped.
    int maxStepsPerFrame = 16;
    double physicsAccumulator = 0.0;
    uint64_t physicsStepCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace engine
