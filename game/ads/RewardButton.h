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

    void Activate();
    void Deactivate();
    void OnLoading();
    /// Marks the reward as used.
    void Forbidden();
    /// Takes the button out of play for good.
    void Ban();
    /// Logs `foo` with the button's object name.
    void test(const std::string& foo);

    void OnCreate() override;
};

}  // namespace tiltstreak
