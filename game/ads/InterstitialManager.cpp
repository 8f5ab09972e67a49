/*
 * Covers the screen with a panel while a full-screen ad loads, then swaps the panel for the ad.
 * Request raises the panel and starts the load; OnFrame polls until the ad is ready or the time
 * limit passes, and a failed load ends the wait early through GiveUp. The waiting flag ties these
 * together: once it is cleared, polling does nothing until the next Request.
 */
#include "game/ads/InterstitialManager.h"

#include "engine/ads/AdRequest.h"
#include "engine/core/Time.h"

namespace tiltstreak {

void InterstitialManager::OnFirstFrame() {
    id = releaseId;
    if (adState == IntersitialAdState::Test)
        id = testId;
    interstitial = std::make_unique<engine::InterstitialAd>(id);
    // The listener tests this reference because a load can fail after the manager is gone.
    engine::Ref<InterstitialManager> self(this);
    interstitial->OnAdFailedToLoad.AddListener([self] {
        if (self)
            self->GiveUp();
    });
}

void InterstitialManager::Request() {
    if (adPanel)
        adPanel->SetActive(true);
    waiting = true;
    requestedAt = engine::Time::realtimeSinceStartup();
    if (interstitial)
        interstitial->Load(engine::AdRequest{});
}

void InterstitialManager::OnFrame() {
    if (!waiting)
        return;
    if (!adShowed && interstitial && interstitial->IsLoaded()) {
        adShowed = false;
        waiting = false;
        if (adPanel)
            adPanel->SetActive(false);
        interstitial->Show();
    } else if (engine::Time::realtimeSinceStartup() - requestedAt > giveUpSeconds) {
        // The panel covers the death panel's buttons; without an ad it must not hold them.
        GiveUp();
    }
}

void InterstitialManager::GiveUp() {
    waiting = false;
    if (adPanel)
        adPanel->SetActive(false);
}

}  // namespace tiltstreak
