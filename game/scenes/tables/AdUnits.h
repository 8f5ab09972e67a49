#pragma once

namespace tiltstreak {

/// Release and test ad unit identifiers of one placement, as the built-in provider knows them.
struct AdUnit {
    const char* releaseId;
    const char* testId;
};

/// The ad units of every placement. These identify ad slots to the provider; they are not secrets.
struct AdUnits {
    static constexpr AdUnit interstitial{"tiltstreak/release/interstitial-death",
                                         "builtin/test/interstitial"};
    static constexpr AdUnit rewarded{"tiltstreak/release/rewarded-death-panel",
                                     "builtin/test/rewarded"};
    static constexpr AdUnit rewardedInterstitial{"tiltstreak/release/rewarded-interstitial-gift",
                                                 "builtin/test/rewarded-interstitial"};
    /// Development builds show the provider's test ads; a store build flips this to release.
    static constexpr bool useTestAds = true;
};

}  // namespace tiltstreak
