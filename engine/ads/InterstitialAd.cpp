#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdSlotOps.h"

namespace engine {

InterstitialAd::InterstitialAd(const std::string& unitId) : slot(std::make_shared<AdSlot>()) {
    slot->kind = AdKind::Interstitial;
    slot->unitId = unitId;
    // The slot lives as long as this ad; the service only holds weak references to it.
    slot->onLoadDone = [this](const std::optional<AdError>& error) {
        if (error)
            OnAdFailedToLoad.Invoke();
    };
    slot->onClosed = [this] { OnAdClosed.Invoke(); };
}

InterstitialAd::~InterstitialAd() {
    slot->onLoadDone = nullptr;
    slot->onClosed = nullptr;
}

void InterstitialAd::Load(const AdRequest& request) {
    detail::LoadSlot(slot, request);
}

void InterstitialAd::Show() {
    detail::ShowSlot(slot);
}

}  // namespace engine
