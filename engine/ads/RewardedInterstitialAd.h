#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSlot.h"

namespace engine {

/// A rewarded ad shown at a natural break without the player opting in first. It exists only
/// once loaded: Load hands over the ad, or an error, to its callback.
class RewardedInterstitialAd {
public:
    /// Receives the loaded ad, or nullptr and the error.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad,
                                            const std::optional<AdError>& error)>;
    using RewardCallback = std::function<void(const AdReward& reward)>;

    /// Loads an ad for the ad unit `unitId`; `callback` runs on the frame thread on a later frame.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

    ~RewardedInterstitialAd();
    RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;
    RewardedInterstitialAd& operator=(const RewardedInterstitialAd&) = delete;

    const std::string& UnitId() const { return slot->unitId; }
    /// Shows the ad; `onReward` runs on the frame thread if the player is paid.
    void Show(RewardCallback onReward);

    /// Runs when the shown ad was closed, paid or not.
    std::function<void()> onClosed;
    /// Runs when Show could not put the ad on screen.
    std::function<void(const AdError&)> onFailedToShow;

private:
    explicit RewardedInterstitialAd(std::shared_ptr<AdSlot> slot);
    std::shared_ptr<AdSlot> slot;
    RewardCallback rewardCallback;
};

}  // namespace engine
