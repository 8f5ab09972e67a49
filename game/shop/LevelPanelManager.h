#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tiltstreak {

class GiftPanel;
class LevelPanel;

/// The row of level rewards (its children, in order); a watched ad unlocks the next locked one.
/// Its parent carries the GiftTimer.
class LevelPanelManager : public engine::Behaviour {
public:
    static inline engine::Ref<LevelPanelManager> Instance;
    std::vector<engine::Ref<LevelPanel>> levelPanels;
    engine::Color lockColor;
    engine::Color unlockColor;
    engine::Ref<GiftPanel> giftPanel;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Image> watchAdLoading;
    engine::Ref<engine::SceneObject> finished;
    int nextAdLevel = 0;
    bool buttonPressable = true;

    /// The reward of the watch-ad ad: starts the gift timer and pays the next panel.
    void UnlockNextAdLevel();
    /// Locks every panel once the last one is unlocked; the gift timer calls it when its wait ends.
    void Reset();
    void FindNextAdLevel();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace tiltstreak
