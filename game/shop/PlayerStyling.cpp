/*
 * Turns three stored names into the player's looks. The colour name goes through GameManager and
 * tints the trail, body and shadow; the face and styling names go through ItemHolder and end in
 * Dress. The names are read once, so a later change of the settings does not reach this player.
 */
#include "game/shop/PlayerStyling.h"

#include "engine/platform/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/ItemHolder.h"

namespace tiltstreak {

using GameArchitecture::GameManager;

namespace {
// A missing item leaves the renderer as the scene set it, while an item that is not usable
// switches it off, so nothing is drawn in that slot.
void Dress(const engine::Ref<engine::SpriteRenderer>& drawing, const ItemRef& item) {
    if (!item || !drawing)
        return;
    if (item->usable)
        drawing->SetSprite(item->image);
    else
        drawing->SetEnabled(false);
}
}  // namespace

void PlayerStyling::OnCreate() {
    trailRenderer = Get<engine::TrailRenderer>();
}

void PlayerStyling::OnFirstFrame() {
    engine::Settings& settings = engine::Settings::Current();
    const std::string colorName = settings.GetString(keys::playerColor, keys::equippedItemDefault);
    const std::string faceName = settings.GetString(keys::playerFace, keys::equippedItemDefault);
    const std::string stylingName =
        settings.GetString(keys::playerStyling, keys::equippedItemDefault);
    const engine::Color color =
        GameManager::Instance ? GameManager::Instance->GetColor(colorName) : engine::Color{};
    if (trailRenderer) {
        engine::Gradient gradient;
        // Both ends carry the same colour and an alpha of 0.4, so the gradient is even along the
        // whole trail.
        gradient.SetKeys({{color, 0.0f}, {color, 1.0f}}, {{0.4f, 0.0f}, {0.4f, 1.0f}});
        trailRenderer->SetColorGradient(gradient);
    }
    if (body)
        body->SetColor(color);
    if (shadow)
        shadow->SetColor(color);
    ItemRef faceItem =
        ItemHolder::instance ? ItemHolder::instance->GetItemWithName(faceName) : nullptr;
    ItemRef stylingItem =
        ItemHolder::instance ? ItemHolder::instance->GetItemWithName(stylingName) : nullptr;
    Dress(face, faceItem);
    Dress(styling, stylingItem);
}

}  // namespace tiltstreak
