#pragma once

#include <memory>
#include <string>

#include "engine/ads/RewardedInterstitialAd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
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
    /// Raised when no ad could be loaded, so the button can say so; bound by the scene.
    engine::Event OnAdUnavailable;

    void RequestAds();

    void OnFirstFrame() override;

private:
    void Earned();
};

}  // namespace tiltstreak
