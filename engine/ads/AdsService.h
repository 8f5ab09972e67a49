#pragma once

#include <memory>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSlot.h"

namespace engine {

/// Fills and shows ads. The ad objects (InterstitialAd, RewardedAd, RewardedInterstitialAd) talk
/// to the current service; a store build would put an ad network's adapter behind this interface.
/// Every completion and event is delivered on the frame thread, never inside Load or Show.
class AdsService {
public:
    virtual ~AdsService();

    /// Starts loading an ad into `slot`; `slot->onLoadDone` follows on a later frame.
    virtual void Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) = 0;
    /// Shows the loaded ad in `slot` (clears its loaded state); a failure comes back through
    /// `slot->onShowFailed` on a later frame.
    virtual void Show(const std::shared_ptr<AdSlot>& slot) = 0;
    /// True while an ad covers the game.
    virtual bool IsShowing() const = 0;

    /// The service the ad objects use; nullptr when none is installed.
    static AdsService* Current();
    /// Installs `service` (nullptr removes it). A service removes itself when destroyed.
    static void SetCurrent(AdsService* service);
};

}  // namespace engine
