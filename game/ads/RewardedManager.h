#pragma once

#include <memory>
#include <string>

#include "engine/ads/RewardedAd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/AdStates.h"

namespace tiltstreak {

class RewardButton;

/// The death panel's two rewarded ads: "coin" doubles the run's coins, "revive" revives.
class RewardedManager : public engine::Behaviour {
public:
    enum class AdType { Coin = 0, Revive = 1 };

    std::unique_ptr<engine::RewardedAd> rAd;
    RewardedAdState adState = RewardedAdState::Release;
    std::string adType;
    std::string releaseId;
    std::string testId;
    std::string id;
    engine::Ref<RewardButton> coinButton;
    engine::Ref<RewardButton> reviveButton;
    bool isAdRequested = false;

    /// `type` is "coin" or "revive".
    void RequestAds(const std::string& type);
    /// The earned-reward handler.
    void Reward();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FailedToShow();
    void FailedToLoad();
};

}  // namespace tiltstreak
