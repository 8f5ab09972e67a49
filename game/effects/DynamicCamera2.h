#pragma once

#include "engine/core/Core.h"

namespace engine {
class Animator;
}

namespace tiltstreak {

/// Fires the animation trigger "beat" at a fixed tempo while the stored music level is not 0.
class DynamicCamera2 : public engine::Behaviour {
public:
    /// Beats per minute, above 0; read anew at every beat.
    float bpm = 120.0f;
    bool beatable = true;
    engine::Ref<engine::Animator> anim;

    /// One beat, then the next one 60 / bpm scaled seconds later.
    engine::Routine BeatCamera();

    void OnCreate() override;
};

}  // namespace tiltstreak
