#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Button;
}

namespace tiltstreak {

/// The phone's Back button (Escape on a desktop) presses the first of its buttons that can be
/// pressed now: on a menu page, that page's own back button.
class BackKeyButtons : public engine::Behaviour {
public:
    /// Scene data, in order of preference.
    std::vector<engine::Ref<engine::Button>> buttons;

    void OnFrame() override;
};

}  // namespace tiltstreak
