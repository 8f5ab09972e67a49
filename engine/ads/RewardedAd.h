#pragma once

#include <memory>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSlot.h"
#include "engine/core/Event.h"

namespace engine {

/// A full-screen ad that pays the player once it has been watched to the end.
class RewardedAd {
public:
    /// An ad for the ad unit `unitId`, served by the current ads service.
    explicit RewardedAd(const std::string& unitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& UnitId() const { return slot->unitId; }
    /// Starts loading; IsLoaded turns true on a later frame when an ad was filled.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return slot->loaded; }
    /// Shows the loaded ad; clears the loaded state.
    void Show();

    /// Fired on the frame thread when the player has watched the ad long enough to be paid.
    Event OnUserEarnedReward;
    /// Fired on the frame thread when Show could not put an ad on screen.
    Event OnAdFailedToShow;
    Event OnAdFailedToLoad;
    /// Fired when the ad was closed, paid or not.
    Event OnAdClosed;

private:
    std::shared_ptr<AdSlot> slot;
};

}  // namespace engine
