#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdRequest.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial };

/// The state one ad object shares with the service that fills it. The service keeps only weak
/// references, so an ad object dropped by the game simply stops hearing back.
struct AdSlot {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    bool loading = false;
    bool loaded = false;
    bool showing = false;

    // Set by the ad object; the service calls them on the frame thread.
    std::function<void(const std::optional<AdError>& error)> onLoadDone;
    std::function<void(const AdReward& reward)> onReward;
    std::function<void(const AdError& error)> onShowFailed;
    std::function<void()> onClosed;
};

}  // namespace engine
