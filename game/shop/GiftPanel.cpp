/*
 * Opens and closes the reward pop-up by switching its Animator's bool, with a different sound for
 * each. Sound, animation and text are guarded separately, so a missing one does not stop the
 * others.
 */
#include "game/shop/GiftPanel.h"

#include "game/audio/AudioManager.h"
#include "game/text/LocalFormat.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;

void GiftPanel::OnCreate() {
    anim = Get<engine::Animator>();
}

void GiftPanel::StartGiftPanel(int amount) {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("gypro");
    if (anim)
        anim->SetBool("gain", true);
    if (text)
        text->SetText(LocalFormat::Number(amount) + " G");
}

void GiftPanel::EndGiftPanel() {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("choir_decrease");
    if (anim)
        anim->SetBool("gain", false);
}

}  // namespace tiltstreak
