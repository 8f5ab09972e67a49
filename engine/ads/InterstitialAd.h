#pragma once

#include <memory>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSlot.h"
#include "engine/core/Event.h"

namespace engine {

/// A full-screen ad shown between moments of play.
class InterstitialAd {
public:
    /// An ad for the ad unit `unitId`, served by the current ads service.
    explicit InterstitialAd(const std::string& unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    const std::string& UnitId() const { return slot->unitId; }
    /// Starts loading; IsLoaded turns true on a later frame when an ad was filled.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return slot->loaded; }
    /// Shows the loaded ad; clears the loaded state.
    void Show();

    /// Fired on the frame thread when a load failed.
    Event OnAdFailedToLoad;
    /// Fired on the frame thread when the shown ad was closed.
    Event OnAdClosed;

private:
    std::shared_ptr<AdSlot> slot;
};

}  // namespace engine
