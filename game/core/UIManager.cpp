/*
 * Shows or hides the pause panel and passes the matching state to GameManager, which controls
 * time; a missing panel or manager is skipped independently.
 */
#include "game/core/UIManager.h"

#include "game/core/GameManager.h"

namespace GameArchitecture {

void UIManager::Pause() {
    if (PausePanel)
        PausePanel->SetActive(true);
    if (GameManager::Instance)
        GameManager::Instance->SetGameState(GameState::PAUSED);
}

void UIManager::Resume() {
    if (PausePanel)
        PausePanel->SetActive(false);
    if (GameManager::Instance)
        GameManager::Instance->SetGameState(GameState::INGAME);
}

}  // namespace GameArchitecture
