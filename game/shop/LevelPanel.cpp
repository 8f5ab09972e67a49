/*
 * Keeps one reward's locked state in step in three places: the unlocked flag, the stored setting
 * and the panel's looks. OnCreate restores an earlier unlock without paying again, Unlock stores 1
 * and pays, and Lock stores 0 but takes no coins back. The colours come from the parent's
 * LevelPanelManager; without one the panel is not repainted.
 */
#include "game/shop/LevelPanel.h"

#include "engine/platform/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/LevelPanelManager.h"

namespace tiltstreak {

using GameArchitecture::GameManager;

std::string LevelPanel::Key() const {
    // The amount is the identity, so two panels with the same amount would share one stored state.
    return keys::CoinKey(amount);
}

void LevelPanel::OnCreate() {
    if (engine::SceneObject* parent = Object().Parent())
        levelPanelManager = parent->Get<LevelPanelManager>();
    ball = Get<engine::Image>();
    if (engine::Settings::Current().GetInt(Key(), keys::coinDefault) == 1) {
        unlocked = true;
        if (done)
            done->SetActive(true);
        if (levelPanelManager)
            Paint(levelPanelManager->unlockColor);
    }
}

// Pays on each call without looking at `unlocked`; the manager's search picks a panel that is
// still locked.
void LevelPanel::Unlock() {
    unlocked = true;
    engine::Settings::Current().SetInt(Key(), 1);
    if (GameManager::Instance)
        GameManager::Instance->IncreaseGCoin(amount);
    if (done)
        done->SetActive(true);
    if (levelPanelManager)
        Paint(levelPanelManager->unlockColor);
}

void LevelPanel::Lock() {
    unlocked = false;
    engine::Settings::Current().SetInt(Key(), 0);
    if (done)
        done->SetActive(false);
    if (levelPanelManager)
        Paint(levelPanelManager->lockColor);
}

void LevelPanel::Paint(const engine::Color& color) {
    if (text)
        text->SetColor(color);
    if (ball)
        ball->SetColor(color);
    if (line)
        line->SetColor(color);
}

}  // namespace tiltstreak
