/*
 * Passes load and show requests of the ad objects to the current service, looked up anew on each
 * call, so a service installed later is picked up.
 */
#include "engine/ads/AdSlotOps.h"

#include "engine/platform/Log.h"

namespace engine::detail {

void LoadSlot(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) {
    AdsService* service = AdsService::Current();
    if (service == nullptr) {
        Log::Error("Ads: no ads service for unit " + slot->unitId);
        // Runs before LoadSlot returns, so the handler must be set before loading.
        if (slot->onLoadDone)
            slot->onLoadDone(AdError{1, "no ads service"});
        return;
    }
    service->Load(slot, request);
}

void ShowSlot(const std::shared_ptr<AdSlot>& slot) {
    AdsService* service = AdsService::Current();
    if (service == nullptr) {
        if (slot->onShowFailed)
            slot->onShowFailed(AdError{1, "no ads service"});
        return;
    }
    service->Show(slot);
}

}  // namespace engine::detail
