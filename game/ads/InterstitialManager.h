#pragma once

#include <memory>
#include <string>

#include "engine/ads/InterstitialAd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/AdStates.h"

namespace tiltstreak {

/// The interstitial the run requests every fifth death; `adPanel` covers the screen until it shows.
class InterstitialManager : public engine::Behaviour {
public:
    std::unique_ptr<engine::InterstitialAd> interstitial;
    IntersitialAdState adState = IntersitialAdState::Release;
    std::string releaseId;
    engine::Ref<engine::SceneObject> adPanel;
    std::string testId;
    std::string id;
    bool adShowed = false;

    void Request();

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
