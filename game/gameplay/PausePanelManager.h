#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace tiltstreak {

/// An animated panel over the run: the pause panel (pauses the game) or the death panel (opened
/// without pausing); its buttons retry the run or go back to the menu.
class PausePanelManager : public engine::Behaviour {
public:
    PausePanelManager();

    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::Animator> scores;
    std::vector<engine::Ref<engine::Animator>> panelButtons;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;

    /// Opens the panel; with `changeGameState` the game is paused too.
    void Pause(bool changeGameState);
    /// Closes the panel and resumes the game; the buttons go 0.33 s (scaled) later.
    void Continue();
    /// Reloads the game scene.
    void Retry();
    void GoBackMainMenu();
    /// Switches the music reverb off and the panel buttons' objects off.
    void ContinueEnum();

    void OnCreate() override;
};

}  // namespace tiltstreak
