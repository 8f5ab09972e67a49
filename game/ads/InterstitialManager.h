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
    /// Real seconds the panel waits for an ad before it lets the player go on without one.
    static constexpr float giveUpSeconds = 5.0f;

    /// Shows `adPanel` and loads an ad, shown as soon as it is loaded.
    void Request();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The panel goes and a late ad is not shown: the player goes on without one.
    void GiveUp();

    bool waiting = false;
    /// Real seconds since start-up at the last request.
    float requestedAt = 0.0f;
};

}  // namespace tiltstreak
