#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Turns a loading mark steadily while it is shown. Real time: an ad may be awaited on a panel
/// that stopped the game's clock.
class LoadingSpinner : public engine::Behaviour {
public:
    /// Degrees per real second; negative turns clockwise.
    float degreesPerSecond = -360.0f;

    void OnFrame() override;
};

}  // namespace tiltstreak
