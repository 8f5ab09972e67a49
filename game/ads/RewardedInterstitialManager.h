#pragma once

#include <memory>
#include <string>

#include "engine/ads/RewardedInterstitialAd.h"
#include "engine/core/Behaviour.h"
#include "game/ads/AdStates.h"

namespace tiltstreak {

/// The rewarded interstitial behind the menu's watch-ad button; it pays the next level panel.
class RewardedInterstitialManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::RewardedInterstitialAd> rAd;
    RewardedInterstitialAdState adState = RewardedInterstitialAdState::Release;
    std::string releaseId;
    std::string testId;
    std::string id;
    bool isAdRequested = false;

    void RequestAds();

    void OnFirstFrame() override;

private:
    void Earned();
};

}  // namespace tiltstreak
