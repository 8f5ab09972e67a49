#pragma once

#include "engine/core/Core.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace tiltstreak {

/// Keeps the streak effect on the slider's place on screen, shake included.
class StreakSlider : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> streakSliderPS;
    engine::Ref<engine::RectTransform> psRect;

    void OnLateFrame() override;
};

}  // namespace tiltstreak
