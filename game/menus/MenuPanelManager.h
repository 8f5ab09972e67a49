#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace tiltstreak {

class MenuPanel;

/// Shows the menu's first panel at start and switches panels on the menu buttons' request: the
/// old one descends at once, the new one rises `waitBetweenChange` seconds later.
class MenuPanelManager : public engine::Behaviour {
public:
    /// Scaled seconds.
    float waitBetweenChange = 0.2f;
    float effectMagnitude = 0.0f;
    float smoothness = 0.0f;
    engine::Ref<engine::SceneObject> panels;
    std::vector<engine::Ref<MenuPanel>> menuPanels;
    engine::Ref<MenuPanel> currentPanel;

    void ChangeCurrentPanel(const engine::Ref<MenuPanel>& panel);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine RiseAfterWait();
};

}  // namespace tiltstreak
