#pragma once

#include "game/text/TextEffect.h"

namespace tiltstreak {

/// Each character of its ranges circles or jitters on its own phase.
class ShakeText : public TextEffect {
public:
    /// Radians per second of the horizontal and the vertical shake.
    float sinTime = 20.0f;
    float cosTime = 20.0f;

    /// The offset (canvas units) at `time` seconds.
    engine::Vector2 Shake(float time) const;

protected:
    void Displace(int c, int first, float t) override;
};

}  // namespace tiltstreak
