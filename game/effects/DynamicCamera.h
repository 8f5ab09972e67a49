#pragma once

#include "engine/core/Core.h"

namespace engine {
class Animator;
}

namespace tiltstreak {

/// Fires the animation trigger "beat" at a fixed tempo; can also pulse the main camera's zoom.
class DynamicCamera : public engine::Behaviour {
public:
    /// Beats per minute, above 0.
    int bpm = 120;
    /// Seconds per beat, 60 / bpm.
    float bps = 0.5f;
    bool beatable = true;
    engine::Ref<engine::Animator> animator;
    /// Orthographic half heights (world units) of the zoom pulse.
    float minSize = 4.8f;
    float maxSize = 5.0f;
    /// World units of orthographic size per scaled second.
    float changeSizeSpeed = 2.0f;

    /// One beat, then the next one a beat interval (scaled seconds) later.
    engine::Routine BeatCamera();
    /// Zooms in to minSize, then UpSize.
    engine::Routine DownSize();
    /// Zooms out to maxSize, then an extra beat chain.
    engine::Routine UpSize();

    void OnCreate() override;
};

}  // namespace tiltstreak
