#include "engine/ads/RewardedInterstitialAd.h"

#include "engine/ads/AdSlotOps.h"

namespace engine {

RewardedInterstitialAd::RewardedInterstitialAd(std::shared_ptr<AdSlot> slot)
    : slot(std::move(slot)) {}

RewardedInterstitialAd::~RewardedInterstitialAd() {
    slot->onReward = nullptr;
    slot->onShowFailed = nullptr;
    slot->onClosed = nullptr;
}

void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest& request,
                                  LoadCallback callback) {
    auto slot = std::make_shared<AdSlot>();
    slot->kind = AdKind::RewardedInterstitial;
    slot->unitId = unitId;
    // Until the load is done nobody holds the slot but this callback's own capture, so it holds
    // itself through a weak reference and the service's queue keeps it alive.
    std::weak_ptr<AdSlot> weak = slot;
    slot->onLoadDone = [weak, callback = std::move(callback)](const std::optional<AdError>& error) {
        std::shared_ptr<AdSlot> self = weak.lock();
        if (!self)
            return;
        // The callback is this very lambda: move it out before dropping it from the slot.
        LoadCallback done = callback;
        self->onLoadDone = nullptr;
        if (error || !self->loaded) {
            if (done)
                done(nullptr, error ? error : AdError{3, "no fill"});
            return;
        }
        std::shared_ptr<RewardedInterstitialAd> ad(new RewardedInterstitialAd(self));
        if (done)
            done(std::move(ad), std::nullopt);
    };
    detail::LoadSlot(slot, request);
}

void RewardedInterstitialAd::Show(RewardCallback onReward) {
    rewardCallback = std::move(onReward);
    slot->onReward = [this](const AdReward& reward) {
        if (rewardCallback)
            rewardCallback(reward);
    };
    slot->onShowFailed = [this](const AdError& error) {
        if (onFailedToShow)
            onFailedToShow(error);
    };
    slot->onClosed = [this] {
        if (onClosed)
            onClosed();
    };
    detail::ShowSlot(slot);
}

}  // namespace engine
