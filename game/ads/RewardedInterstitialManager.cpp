/*
 * Loads a rewarded interstitial on request, shows it as soon as it arrives and unlocks a level
 * when it pays. RequestAds hands over to Loaded through the load callback, and the ad then ends in
 * Earned, Unavailable or the closed handler. They share isAdRequested, which stays set from the
 * request until one of those outcomes clears it.
 */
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
    // One ad at a time: a second load would replace the ad on screen, and its reward with it.
    if (isAdRequested)
        return;
    isAdRequested = true;
    engine::Ref<RewardedInterstitialManager> self(this);
    engine::RewardedInterstitialAd::Load(id, engine::AdRequest{},
                                         [self](std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                                const std::optional<engine::AdError>& error) {
                                             if (self)
                                                 self->Loaded(std::move(ad), error.has_value());
                                         });
}

void RewardedInterstitialManager::Loaded(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                         bool failed) {
    if (failed || !ad) {
        Unavailable();
        return;
    }
    // The member keeps the ad alive while it is on screen. The handlers are attached before Show
    // so that no outcome is missed.
    rAd = std::move(ad);
    engine::Ref<RewardedInterstitialManager> self(this);
    rAd->onFailedToShow = [self](const engine::AdError&) {
        if (self)
            self->Unavailable();
    };
    // Closed before it paid: the player may ask again.
    rAd->onClosed = [self] {
        // Earned clears the flag, so a flag still set here means that no reward came before the
        // close. After a paid ad this handler does nothing.
        if (self && self->isAdRequested) {
            self->isAdRequested = false;
            self->OnAdClosedUnpaid.Invoke();
        }
    };
    rAd->Show([self](const engine::AdReward&) {
        if (self)
            self->Earned();
    });
}

void RewardedInterstitialManager::Unavailable() {
    isAdRequested = false;
    OnAdUnavailable.Invoke();
}

void RewardedInterstitialManager::Earned() {
    isAdRequested = false;
    if (LevelPanelManager::Instance)
        LevelPanelManager::Instance->UnlockNextAdLevel();
}

}  // namespace tiltstreak
