#include "game/ads/InterstitialManager.h"

#include "engine/ads/AdRequest.h"

namespace tiltstreak {

void InterstitialManager::OnFirstFrame() {
    id = releaseId;
    if (adState == IntersitialAdState::Test)
        id = testId;
    interstitial = std::make_unique<engine::InterstitialAd>(id);
}

void InterstitialManager::Request() {
    if (adPanel)
        adPanel->SetActive(true);
    if (interstitial)
        interstitial->Load(engine::AdRequest{});
}

void InterstitialManager::OnFrame() {
    if (!adShowed && interstitial && interstitial->IsLoaded()) {
        adShowed = false;
        if (adPanel)
            adPanel->SetActive(false);
        interstitial->Show();
    }
}

}  // namespace tiltstreak
