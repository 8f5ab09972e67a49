/*
 * Keeps a row of rewards and nextAdLevel, the index of the first one still locked. The panels are
 * gathered at creation; the index is searched at the first frame and again after each unlock, and
 * -1 means that nothing is left to unlock. Reset puts the index back to 0.
 */
#include "game/shop/LevelPanelManager.h"

#include "engine/platform/Settings.h"
#include "game/shop/GiftPanel.h"
#include "game/shop/GiftTimer.h"
#include "game/shop/LevelPanel.h"

namespace tiltstreak {

void LevelPanelManager::OnCreate() {
    Instance = this;
    // Child order decides reward order, because FindNextAdLevel takes the first locked entry of
    // this vector.
    for (engine::SceneObject* child : Object().Children()) {
        if (auto* panel = child->Get<LevelPanel>())
            levelPanels.emplace_back(panel);
    }
    if (watchAdButton)
        watchAdButton->interactable = buttonPressable;
}

void LevelPanelManager::OnFirstFrame() {
    FindNextAdLevel();
}

void LevelPanelManager::FindNextAdLevel() {
    for (size_t i = 0; i < levelPanels.size(); ++i) {
        if (levelPanels[i] && !levelPanels[i]->unlocked) {
            nextAdLevel = static_cast<int>(i);
            return;
        }
    }
    if (finished)
        finished->SetActive(true);
    // -1 fails the range check in UnlockNextAdLevel, so a further call pays nothing.
    nextAdLevel = -1;
}

void LevelPanelManager::UnlockNextAdLevel() {
    // The timer's start, the panel and its coins are one change.
    const engine::Settings::Batch gift;
    if (engine::SceneObject* parent = Object().Parent()) {
        if (auto* timer = parent->Get<GiftTimer>())
            timer->Click();
    }
    if (watchAdLoading)
        watchAdLoading->Object().SetActive(false);
    if (nextAdLevel < 0 || nextAdLevel >= static_cast<int>(levelPanels.size()))
        return;
    engine::Ref<LevelPanel> panel = levelPanels[nextAdLevel];
    if (!panel)
        return;
    panel->Unlock();
    if (giftPanel)
        giftPanel->StartGiftPanel(panel->amount);
    // Moves the index past the panel just paid; otherwise the next ad would aim at it again.
    FindNextAdLevel();
}

void LevelPanelManager::Reset() {
    if (levelPanels.empty() || !levelPanels.back() || !levelPanels.back()->unlocked)
        return;
    if (finished)
        finished->SetActive(false);
    const engine::Settings::Batch lockAll;
    for (const auto& panel : levelPanels) {
        if (panel)
            panel->Lock();
    }
    nextAdLevel = 0;
}

}  // namespace tiltstreak
