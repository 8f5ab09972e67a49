#pragma once

#include "engine/core/Core.h"

namespace engine {
class Camera;
}

namespace tiltstreak {

/// Owns the main camera's background colour and flashes it when the player is hurt.
class DynamicBackground : public engine::Behaviour {
public:
    static inline engine::Ref<DynamicBackground> Instance;

    engine::Color currentColor;
    engine::Color startColor;
    engine::Ref<engine::Camera> cam;

    /// One flash of the named colour "warning": 0.4 s (scaled) there, 0.4 s back.
    void Warning();
    /// `number` flashes to `toColor` and back, each blend `intervalTime` scaled seconds.
    engine::Routine Blink(int number, float intervalTime, engine::Color toColor);
    /// Streak changes are reported here; the background shows nothing for them.
    void ChangeLevel(int index);

    void OnCreate() override;
};

}  // namespace tiltstreak
