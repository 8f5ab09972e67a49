/*
 * Switches on the gyro and activates the panel objects, then puts every panel in its descended
 * state and raises the first. A later change descends the current panel at once and raises its
 * successor after a wait.
 */
#include "game/menus/MenuPanelManager.h"

#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/menus/MenuPanel.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;

void MenuPanelManager::OnCreate() {
    engine::Input::EnableGyro(true);
    for (const auto& panel : menuPanels) {
        if (panel)
            panel->Object().SetActive(true);
    }
}

void MenuPanelManager::OnFirstFrame() {
    if (menuPanels.empty())
        return;
    currentPanel = menuPanels.front();
    for (const auto& panel : menuPanels) {
        if (panel)
            panel->Descend(false);
    }
    if (currentPanel)
        currentPanel->Rise(true);
}

void MenuPanelManager::ChangeCurrentPanel(const engine::Ref<MenuPanel>& panel) {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("click");
    if (currentPanel)
        currentPanel->Descend(true);
    currentPanel = panel;
    StartRoutine(RiseAfterWait());
}

engine::Routine MenuPanelManager::RiseAfterWait() {
    co_await engine::Seconds(waitBetweenChange);
    // The panel is read after the wait, so if another change came in the meantime, the newer
    // choice rises rather than the one this routine was started for.
    if (currentPanel)
        currentPanel->Rise(true);
}

}  // namespace tiltstreak
