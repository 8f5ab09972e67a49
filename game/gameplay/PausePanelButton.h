#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// A short press pulse of a panel button, stepped once per frame in real time so it also runs
/// while the game is paused.
class PausePanelButton : public engine::Behaviour {
public:
    /// Set while the pulse grows back.
    bool firstRoundCompleted = false;
    /// Scale change per step.
    float scaleSpeed = 0.04f;
    float minScale = 0.9f;
    float maxScale = 1.0f;

    void OnClick();
    /// One step of the pulse; waits the last frame's real duration, then goes on.
    engine::Routine Scaling();
};

}  // namespace tiltstreak
