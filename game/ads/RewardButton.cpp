/*
 * Switches a reward button between its offered, loading, unavailable, spent and banned looks.
 * Usability goes through Activate and Deactivate, and the used and banned flags outrank Activate,
 * so callers may re-enable buttons freely without reviving a finished one. Captions go through
 * SetCaption, which prefers the text's own translator.
 */
#include "game/ads/RewardButton.h"

#include "engine/platform/Log.h"
#include "game/text/MultiLang.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

void RewardButton::OnCreate() {
    button = Get<engine::Button>();
}

void RewardButton::OnActivate() {
    if (!text)
        return;
    if (auto* translator = text->Object().Get<TextTranslator>())
        translator->Apply();
}

void RewardButton::Deactivate() {
    if (button)
        button->interactable = false;
}

void RewardButton::Activate() {
    if (!banned && !used && button)
        button->interactable = true;
}

void RewardButton::OnLoading() {
    if (loading)
        loading->SetActive(true);
    Deactivate();
}

// A button that shows the cross but still took presses looked spent and was not.
void RewardButton::Forbidden() {
    // The flag must be set as well as the button disabled: it turns later Activate calls into
    // no-ops.
    used = true;
    Deactivate();
    if (forbidden)
        forbidden->SetActive(true);
    if (text)
        text->GetTransform().SetLocalScale({0.7f, 0.7f, 0.0f});
    if (image)
        image->SetActive(false);
}

void RewardButton::Ban() {
    banned = true;
    Deactivate();
    if (text)
        text->Object().SetActive(false);
    if (loading)
        loading->SetActive(false);
    if (image)
        image->SetActive(false);
    if (forbidden)
        forbidden->SetActive(false);
}

void RewardButton::ShowUnavailable() {
    if (loading)
        loading->SetActive(false);
    SetCaption(unavailableKey);
}

void RewardButton::ShowOffer() {
    // Without an offer key the current caption stays.
    if (!offerKey.empty())
        SetCaption(offerKey);
}

void RewardButton::SetCaption(const std::string& key) {
    if (!text)
        return;
    // The caption's translator keeps its letter case and tag handling.
    if (auto* translator = text->Object().Get<TextTranslator>()) {
        // The key is stored on the translator, so the next OnActivate lays out this same caption
        // again and not the earlier one.
        translator->key = key;
        translator->Apply();
    } else {
        text->SetText(MultiLang::GetTranslation(key));
    }
}

void RewardButton::test(const std::string& foo) {
    engine::Log::Info(foo + " (" + Object().Name() + ")");
}

}  // namespace tiltstreak
