#include "engine/ads/RewardedAd.h"

#include "engine/ads/AdSlotOps.h"

namespace engine {

RewardedAd::RewardedAd(const std::string& unitId) : slot(std::make_shared<AdSlot>()) {
    slot->kind = AdKind::Rewarded;
    slot->unitId = unitId;
    // The slot lives as long as this ad; the service only holds weak references to it.
    slot->onLoadDone = [this](const std::optional<AdError>& error) {
        if (error)
            OnAdFailedToLoad.Invoke();
    };
    slot->onReward = [this](const AdReward&) { OnUserEarnedReward.Invoke(); };
    slot->onShowFailed = [this](const AdError&) { OnAdFailedToShow.Invoke(); };
    slot->onClosed = [this] { OnAdClosed.Invoke(); };
}

RewardedAd::~RewardedAd() {
    slot->onLoadDone = nullptr;
    slot->onReward = nullptr;
    slot->onShowFailed = nullptr;
    slot->onClosed = nullptr;
}

void RewardedAd::Load(const AdRequest& request) {
    detail::LoadSlot(slot, request);
}

void RewardedAd::Show() {
    detail::ShowSlot(slot);
}

}  // namespace engine
