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
    /// Raised when no ad could be loaded or shown, so the button can say so; bound by the scene.
    engine::Event OnAdUnavailable;
    /// Raised when the player closed the ad before it paid; bound by the scene.
    engine::Event OnAdClosedUnpaid;

    /// Loads and shows an ad; does nothing while one is loading or on screen.

    void RequestAds();

    void OnFirstFrame() override;

private:
    void Loaded(std::shared_ptr<engine::RewardedInterstitialAd> ad, bool failed);
    void Unavailable();
    void Earned();
};

}  // namespace tiltstreak
