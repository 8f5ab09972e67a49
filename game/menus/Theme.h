#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace tiltstreak {

/// One swatch of the theme picker.
class Theme : public engine::Behaviour {
public:
    /// "#RRGGBB".
    std::string hexCode;
    engine::Ref<engine::Image> color;
    engine::Ref<engine::Image> outline;

    void OnFirstFrame() override;
};

}  // namespace tiltstreak
