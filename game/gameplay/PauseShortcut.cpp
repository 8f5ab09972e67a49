#include "game/gameplay/PauseShortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PausePanelManager.h"

namespace tiltstreak {

using GameArchitecture::GameManager;
using GameArchitecture::GameState;

bool PauseShortcut::CanPause() const {
    if (!pausePanel || !GameManager::Instance ||
        GameManager::Instance->gameState() != GameState::INGAME) {
        return false;
    }
    // The run hides the pause button while its panels are open and makes it inert at death.
    Game* game = Game::Instance.get();
    // The null test has to come first, as the operands after it dereference the pointer.
    return game != nullptr && !game->isDead && game->pauseButton &&
           game->pauseButton->IsInteractable();
}

bool PauseShortcut::IsPaused() const {
    return pausePanel && GameManager::Instance &&
           GameManager::Instance->gameState() == GameState::PAUSED;
}

void PauseShortcut::PauseRun() {
    if (CanPause())
        pausePanel->Pause(true);
}

void PauseShortcut::AppLeft(const engine::World& world) {
    PauseShortcut* shortcut = world.FindObjectOfType<PauseShortcut>();
    if (shortcut == nullptr)
        return;
    // Back from elsewhere, the player continues when ready, not at the end of an old count.
    if (shortcut->pausePanel && shortcut->pausePanel->Resuming())
        shortcut->pausePanel->Interrupt();
    else
        shortcut->PauseRun();
}

void PauseShortcut::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape))
        return;
    if (IsPaused()) {
        pausePanel->Continue();
    } else {
        // Also reached when no run is under way; CanPause then makes the key press do nothing.
        PauseRun();
    }
}

}  // namespace tiltstreak
