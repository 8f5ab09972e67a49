#pragma once

// Umbrella header of the ads module.
#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSlot.h"
#include "engine/ads/AdsService.h"
#include "engine/ads/BuiltInAdProvider.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/RewardedInterstitialAd.h"
