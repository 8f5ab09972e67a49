/*
 * On an Escape press, clicks the first button in list order that exists and is interactable, then
 * stops, so one press triggers at most one button.
 */
#include "game/menus/BackKeyButtons.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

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
}

}  // namespace tiltstreak
