#include "game/ads/RewardedInterstitialManager.h"

#include "engine/ads/AdRequest.h"
#include "game/shop/LevelPanelManager.h"

namespace tiltstreak {

void RewardedInterstitialManager::OnFirstFrame() {
    id = releaseId;
    if (adState == RewardedInterstitialAdState::Test)
        id = testId;
}

void RewardedInterstitialManager::RequestAds() {
    isAdRequested = true;
    engine::Ref<RewardedInterstitialManager> self(this);
    engine::RewardedInterstitialAd::Load(id, engine::AdRequest{},
                                         [self](std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                                const std::optional<engine::AdError>& error) {
                                             if (!self)
                                                 return;
                                             if (error || !ad) {
                                                 self->OnAdUnavailable.Invoke();
                                                 return;
                                             }
                                             self->rAd = std::move(ad);
                                             self->rAd->Show([self](const engine::AdReward&) {
                                                 if (self)
                                                     self->Earned();
                                             });
                                         });
}

void RewardedInterstitialManager::Earned() {
    isAdRequested = false;
    if (LevelPanelManager::Instance)
        LevelPanelManager::Instance->UnlockNextAdLevel();
}

}  // namespace tiltstreak
