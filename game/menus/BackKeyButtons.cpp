/*
 * On a frame where Escape goes down, walks the buttons in order and stops at the first
 * interactable one, so leaving the app is considered only when no button took the press.
 */
#include "game/menus/BackKeyButtons.h"

#include "engine/input/Input.h"
#include "engine/platform/AppLeave.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MenuPanelManager.h"

namespace tiltstreak {

void BackKeyButtons::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape))
        return;
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (button && button->IsInteractable()) {
            button->Click();
            return;
        }
    }
    if (panels && mainPage && panels->currentPanel == mainPage)
        engine::AppLeave::Request();
}

}  // namespace tiltstreak
