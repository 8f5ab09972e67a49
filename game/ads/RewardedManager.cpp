/*
 * Runs one rewarded ad at a time for two buttons, coin and revive. A request stores its type,
 * disables both buttons and starts a load; the frame update shows the ad once it has loaded. Each
 * outcome passes through the run's tape before it pays the reward or makes the buttons usable
 * again. The stored type decides which button an outcome concerns, so it must not change while a
 * request is pending.
 */
#include "game/ads/RewardedManager.h"

#include <utility>

#include "engine/ads/AdRequest.h"
#include "game/ads/RewardButton.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

void RewardedManager::OnFirstFrame() {
    id = releaseId;
    if (adState == RewardedAdState::Test)
        id = testId;
    rAd = std::make_unique<engine::RewardedAd>(id);
    engine::Ref<RewardedManager> self(this);
    // The ads' outcomes go through the run's tape, which hands them back in a replay.
    const auto outcome = [self](ReplayEventKind kind) {
        // The listeners and the tape keep this callback, so it may be called after the manager is
        // gone.
        if (!self)
            return;
        if (kind == ReplayEventKind::AdRewarded)
            self->Reward();
        else if (kind == ReplayEventKind::AdFailedToLoad)
            self->FailedToLoad();
        else if (kind == ReplayEventKind::AdFailedToShow)
            self->FailedToShow();
    };
    const std::pair<ReplayEventKind, engine::Event*> events[] = {
        {ReplayEventKind::AdRewarded, &rAd->OnUserEarnedReward},
        {ReplayEventKind::AdFailedToShow, &rAd->OnAdFailedToShow},
        {ReplayEventKind::AdFailedToLoad, &rAd->OnAdFailedToLoad},
    };
    for (const auto& [kind, event] : events) {
        // `kind = kind` copies the value into the listener, which outlives the loop and the local
        // array.
        event->AddListener([outcome, kind = kind] {
            RunTape::Ad(kind, [outcome, kind] { outcome(kind); });
        });
    }
    if (RunTape::Instance)
        RunTape::Instance->applyAd = outcome;
}

void RewardedManager::RequestAds(const std::string& type) {
    // One ad at a time: a second load would change the type the waiting ad pays for.
    if (isAdRequested)
        return;
    adType = type;
    isAdRequested = true;
    if (type == "coin") {
        // ShowOffer replaces the "unavailable" caption that an earlier failed load may have left.
        if (coinButton) {
            coinButton->ShowOffer();
            coinButton->OnLoading();
        }
    } else if (type == "revive") {
        if (reviveButton) {
            reviveButton->ShowOffer();
            reviveButton->OnLoading();
        }
    }
    if (coinButton)
        coinButton->Deactivate();
    if (reviveButton)
        reviveButton->Deactivate();
    if (rAd && RunTape::AdsLive())
        rAd->Load(engine::AdRequest{});
}

void RewardedManager::OnFrame() {
    if (isAdRequested && rAd && RunTape::AdsLive() && rAd->IsLoaded()) {
        // Cleared before Show so that the next frame doesn't show the same ad again.
        isAdRequested = false;
        rAd->Show();
        for (const auto& button : {coinButton, reviveButton}) {
            if (button && button->loading)
                button->loading->SetActive(false);
        }
    }
}

void RewardedManager::Reward() {
    // When ads are not live, OnFrame never clears the flag, so the outcome has to.
    isAdRequested = false;
    if (adType == "coin") {
        if (reviveButton)
            reviveButton->Activate();
        if (coinButton) {
            coinButton->rewardedEvent.Invoke();
            coinButton->Forbidden();
        }
        // A coin payout spends both buttons, whereas a revive payout spends only its own and
        // leaves coin on offer.
        if (reviveButton)
            reviveButton->Forbidden();
    } else if (adType == "revive") {
        if (coinButton)
            coinButton->Activate();
        if (reviveButton) {
            reviveButton->rewardedEvent.Invoke();
            reviveButton->Forbidden();
        }
    }
}

// The player is told instead of left with a spinning mark, and may try again.
void RewardedManager::FailedToLoad() {
    isAdRequested = false;
    // Any type other than "coin" selects the revive button here, hence the second type test below.
    const engine::Ref<RewardButton>& requested = adType == "coin" ? coinButton : reviveButton;
    if ((adType == "coin" || adType == "revive") && requested)
        requested->ShowUnavailable();
    // Both buttons were disabled by the request, so both are reactivated, not just the one
    // pressed.
    FailedToShow();
}

void RewardedManager::FailedToShow() {
    if (coinButton)
        coinButton->Activate();
    if (reviveButton)
        reviveButton->Activate();
}

}  // namespace tiltstreak
