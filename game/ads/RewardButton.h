#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

/// A button that offers a rewarded ad: its looks while loading, once used and once banned.
class RewardButton : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> loading;
    engine::Ref<engine::SceneObject> image;
    engine::Ref<engine::SceneObject> forbidden;
    engine::Ref<engine::RichText> text;
    engine::Ref<engine::Button> button;
    /// Fired when this button's ad has paid out.
    engine::Event rewardedEvent;
    bool banned = false;
    /// Set by Forbidden: the reward is spent and the button stays unusable.
    bool used = false;
    /// Translation keys of the caption: what the ad gives, and the word that no ad could be had.
    std::string offerKey;
    std::string unavailableKey = "ad_unavailable";

    /// Makes the button usable, unless it is banned or its reward is spent.
    void Activate();
    void Deactivate();
    void OnLoading();
    /// Marks the reward as used: it shows the mark and can no longer be pressed.
    void Forbidden();
    /// Takes the button out of play for good.
    void Ban();
    /// No ad could be loaded: the loading mark goes and the caption says so.
    void ShowUnavailable();
    /// The caption says what the ad gives again.
    void ShowOffer();
    /// Logs `foo` with the button's object name.
    void test(const std::string& foo);

    void OnCreate() override;
    /// The caption is laid anew each time the panel opens, so its numbers are this death's.
    void OnActivate() override;

private:
    void SetCaption(const std::string& key);
};

}  // namespace tiltstreak
