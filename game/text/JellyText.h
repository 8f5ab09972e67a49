#pragma once

#include "game/text/TextEffect.h"

namespace tiltstreak {

/// Pulls the first corner of each character of its ranges around, so the glyph wobbles like
/// jelly.
class JellyText : public TextEffect {
public:
    /// The offset (canvas units) at `time` seconds.
    engine::Vector2 Jelly(float time) const;

protected:
    void Displace(int c, int first, float t) override;
};

}  // namespace tiltstreak
