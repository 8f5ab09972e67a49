#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Animator;
class Button;
class RichText;
}  // namespace engine

namespace tiltstreak {

/// An animated panel over the run: the pause panel (pauses the game) or the death panel (opened
/// without pausing); its buttons retry the run or go back to the menu.
class PausePanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::Animator> scores;
    std::vector<engine::Ref<engine::Animator>> panelButtons;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    /// Scene data: the big 3, 2, 1 shown before a paused run goes on (inactive otherwise).
    engine::Ref<engine::RichText> resumeCount;

    /// Real seconds of that count, a third for each number.
    static constexpr float resumeCountSeconds = 1.5f;

    /// Opens the panel; with `changeGameState` the game is paused too.
    void Pause(bool changeGameState);
    /// Closes the panel and, after the 3-2-1 count, resumes the game; the buttons go 0.33 s
    /// (scaled) after that. Does nothing while counting.
    void Continue();
    /// True while the count before play goes on runs.
    bool Resuming() const { return resuming; }
    /// Stops the count and opens the panel again (the app left the screen while counting).
    void Interrupt();
    /// Reloads the game scene.
    void Retry();
    void GoBackMainMenu();
    /// Switches the music reverb off and the panel buttons' objects off.
    void ContinueEnum();

    void OnCreate() override;

private:
    bool resuming = false;
    engine::RoutineHandle countRoutine{};

    engine::Routine CountThenResume();
    /// The game plays again: the state, the pause button, and the panel buttons' cleanup.
    void Resume();
};

}  // namespace tiltstreak
