#pragma once

#include <memory>

#include "engine/ads/AdSlot.h"
#include "engine/ads/AdsService.h"

namespace engine::detail {

/// Loads through the current service; without one the load fails on the spot, since there is no
/// frame loop to defer to.
void LoadSlot(const std::shared_ptr<AdSlot>& slot, const AdRequest& request);
/// Shows through the current service; without one (or when nothing is loaded) the show fails.
void ShowSlot(const std::shared_ptr<AdSlot>& slot);

}  // namespace engine::detail
