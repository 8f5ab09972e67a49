/*
 * Draws the menu character from two sources: the face and styling come from the selected item of
 * their groups, the colour from the stored setting. The pictures are set at the first frame and
 * whenever their change methods are called, while a colour change runs as a routine over several
 * frames. The shadow is moved separately on each frame.
 */
#include "game/shop/PreviewCr.h"

#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/core/Utils.h"
#include "game/shop/ItemGroup.h"
#include "game/shop/ItemManager.h"

namespace tiltstreak {

using GameArchitecture::GameManager;

void PreviewCr::OnFirstFrame() {
    ChangeFaceSprite();
    ChangeStylingSprite();
}

void PreviewCr::OnFrame() {
    if (!shadow)
        return;
    const engine::Vector3 from = shadow->transform.Position();
    const engine::Vector3 to = GetTransform().Position();
    // Each frame starts from where the shadow is now, so it slows as it nears: at 0.1 a gap of 100
    // becomes 90, then 81. The pace therefore follows the frame rate.
    shadow->transform.SetPosition(engine::Vector3::Lerp(from, to, shadowMoveSpeed));
}

void PreviewCr::ChangeFaceSprite() {
    ShowEquipped(faceGroup, faceSprite);
}

void PreviewCr::ChangeStylingSprite() {
    ShowEquipped(stylingGroup, stylingSprite);
}

void PreviewCr::ShowEquipped(const engine::Ref<ItemGroup>& group,
                             const engine::Ref<engine::Image>& image) {
    if (!group || !image)
        return;
    const int index = group->selectedIndex;
    if (index < 0 || index >= static_cast<int>(group->items.size()) || !group->items[index])
        return;
    const ItemRef& item = group->items[index]->item;
    if (!item)
        return;
    // An item that is not usable hides the image, so the branch below has to enable it again.
    if (!item->usable) {
        image->SetEnabled(false);
        return;
    }
    image->SetEnabled(true);
    image->sprite = item->image;
    // The run's proportions: the picture's world size against the body's.
    const engine::Sprite& sprite = item->image;
    auto* rect = image->Get<engine::RectTransform>();
    const auto* body = bodySprite ? bodySprite->Get<engine::RectTransform>() : nullptr;
    if (rect && body && sprite.PixelsPerUnit() > 0.0f && bodyWorldSize > 0.0f) {
        // Canvas units per sprite pixel. With a body 140 wide, 100 pixels per unit and a body
        // diameter of 0.7, the scale is 140 / 70 = 2, so a picture 50 pixels wide is shown 100
        // wide.
        const float scale = body->sizeDelta.x / (sprite.PixelsPerUnit() * bodyWorldSize);
        rect->sizeDelta = {static_cast<float>(sprite.Width()) * scale,
                           static_cast<float>(sprite.Height()) * scale};
    }
}

void PreviewCr::ChangeCrColor() {
    if (!GameManager::Instance)
        return;
    const std::string name =
        engine::Settings::Current().GetString(keys::playerColor, keys::equippedItemDefault);
    for (const auto& entry : GameManager::Instance->colors) {
        if (entry.name == name) {
            StartRoutine(ColorRoutine(entry.color));
            return;
        }
    }
}

engine::Routine PreviewCr::ColorRoutine(engine::Color color) {
    if (bodySprite)
        StartRoutine(Utils::LerpColor(bodySprite, bodySprite->GetColor(), color, 0.1f));
    // The body's fade is started, not awaited, so this wait is what puts the shadow's fade behind
    // it.
    co_await engine::Seconds(0.15f);
    if (shadowSprite) {
        const engine::Color shade(color.r, color.g, color.b, 0.6f);
        StartRoutine(Utils::LerpColor(shadowSprite, shadowSprite->GetColor(), shade, 0.1f));
    }
}

}  // namespace tiltstreak
