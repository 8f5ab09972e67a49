#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class RichText;
}

namespace tiltstreak {

/// Shows 3, 2, 1, 0 with a rising tone, then switches its own object off.
class Countdown : public engine::Behaviour {
public:
    /// Seconds (scaled) left; 4 at each activation.
    float timer = 4.0f;
    engine::Ref<engine::RichText> text;
    std::string sfxName;

    /// Three tones one scaled second apart at pitch 1, 1.2 and 1.4, recolouring the label.
    engine::Routine SFXEnum();

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
