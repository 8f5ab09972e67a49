/*
 * Rereads the stored balance on each update and keeps no copy of it, so a changed balance shows
 * only once UpdateText is called again.
 */
#include "game/shop/GText.h"

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/text/LocalFormat.h"

namespace tiltstreak {

void GText::OnCreate() {
    instance = this;
    text = Get<engine::RichText>();
}

void GText::OnFirstFrame() {
    UpdateText();
}

void GText::UpdateText() {
    const int balance = engine::Settings::Current().GetInt(keys::gCoin, keys::gCoinDefault);
    if (text)
        text->SetText("<b>" + LocalFormat::Number(balance) + "</b> G");
}

}  // namespace tiltstreak
