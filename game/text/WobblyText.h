#pragma once

#include "game/text/TextEffect.h"

namespace tiltstreak {

/// Each character of its ranges bobs up and down in a wave along the line.
class WobblyText : public TextEffect {
protected:
    bool RebuildsMesh() const override { return true; }
    void Displace(int c, int first, float t) override;
};

}  // namespace tiltstreak
