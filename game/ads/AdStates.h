#pragma once

namespace tiltstreak {

// Which ad unit a placement uses: the release id or the provider's test id.
enum class IntersitialAdState { Release = 0, Test = 1 };
enum class RewardedAdState { Release = 0, Test = 1 };
enum class RewardedInterstitialAdState { Release = 0, Test = 1 };

}  // namespace tiltstreak
