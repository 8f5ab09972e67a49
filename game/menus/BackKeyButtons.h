#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Button;
}

namespace tiltstreak {

class MenuPanel;
class MenuPanelManager;

/// The phone's Back button (Escape on a desktop) presses the first of its buttons that can be
/// pressed now: on a menu page, that page's own back button. On the main page, where there is
/// nothing to go back to, it asks the front end to leave the game.
class BackKeyButtons : public engine::Behaviour {
public:
    /// Scene data, in order of preference.
    std::vector<engine::Ref<engine::Button>> buttons;
    /// Scene data: the menu's pages, and the main page Back leaves the game from.
    engine::Ref<MenuPanelManager> panels;
    engine::Ref<MenuPanel> mainPage;

    void OnFrame() override;
};

}  // namespace tiltstreak
