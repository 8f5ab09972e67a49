#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// The player's shadow; the player switches its object on and off with its life.
class PlayerShadow : public engine::Behaviour {
public:
    /// Horizontal scale at creation.
    float maxScale = 1.0f;
    float minScale = 0.5f;

    /// Sets the horizontal (`apse`) or vertical scale to maxScale, depth to 0; ends a frame later.
    engine::Routine Enlarge(bool apse);
    /// As Enlarge, with minScale.
    engine::Routine Shrink(bool apse);

    void OnCreate() override;
};

}  // namespace tiltstreak
