#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

/// The pop-up that announces a level reward; its Animator has the bool "gain".
class GiftPanel : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> text;
    engine::Ref<engine::Animator> anim;

    /// Opens with the reward, `amount` coins.
    void StartGiftPanel(int amount);
    void EndGiftPanel();

    void OnCreate() override;
};

}  // namespace tiltstreak
