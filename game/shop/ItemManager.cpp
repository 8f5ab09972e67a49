/*
 * Runs one shop tile: it reads ownership from the settings, shows the matching look and passes
 * taps to its group. ChangeItemState does the styling, called by the tile for locked or owned and
 * by the group for equipped. While a tile is locked, OnFrame colours its price by the balance,
 * except during a refusal, when the RefuseShake coroutine has control of the caption and restores
 * it at the end.
 */
#include "game/shop/ItemManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/ItemGroup.h"
#include "game/text/LocalFormat.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

void ItemManager::OnCreate() {
    // Marked as owned before the first frame reads the setting, so a free item never starts out
    // locked.
    if (item && !item->buyable)
        engine::Settings::Current().SetInt(item->name, 1);
    canvasGroup = Get<engine::CanvasGroup>();
    outline = Get<engine::Outline>();
    // The tile sits in a container inside the group, the same two levels ItemGroup::OnCreate walks
    // down.
    if (engine::SceneObject* parent = Object().Parent()) {
        if (engine::SceneObject* grandparent = parent->Parent())
            itemGroup = grandparent->Get<ItemGroup>();
    }
    if (auto* button = Get<engine::Button>()) {
        engine::Ref<ItemManager> self(this);
        button->onClick.AddListener([self] {
            if (self)
                self->Select();
        });
    }
}

void ItemManager::OnFirstFrame() {
    // Kept before OnFrame can grey the caption, since this is the colour an affordable price
    // returns to.
    if (text)
        priceColor = text->GetColor();
    // Loaded before the state is set below, because ChangeItemState writes these captions into the
    // text.
    non_equipped = MultiLang::GetTranslation("non_equipped");
    equipped = MultiLang::GetTranslation("equipped");
    if (!item)
        return;
    const int owned = engine::Settings::Current().GetInt(item->name, keys::itemOwnedDefault);
    if (owned == 1)
        ChangeItemState(ItemState::Non_Equipped);
    else if (owned == 0)
        ChangeItemState(ItemState::Locked);
    if (itemImage) {
        itemImage->sprite = item->image;
        if (auto* rect = itemImage->Get<engine::RectTransform>())
            rect->sizeDelta = item->imageSize;
    }
    if (!item->category.empty() && categoryText)
        categoryText->SetText(MultiLang::GetTranslation(item->category));
}

void ItemManager::OnFrame() {
    // The refusal's shake owns the colour while it runs.
    if (!text || !item || !item->buyable || itemState != ItemState::Locked || refusal)
        return;
    constexpr engine::Color unaffordableGrey{0.58f, 0.58f, 0.6f, 1.0f};
    // The same comparison as in ItemGroup::Buy, so a price equal to the balance counts as
    // affordable; without a game manager nothing does.
    const bool affordable =
        GameArchitecture::GameManager::Instance &&
        GameArchitecture::GameManager::Instance->gCoin >= item->price;
    const engine::Color wanted = affordable ? priceColor : unaffordableGrey;
    if (text->GetColor() != wanted)
        text->SetColor(wanted);
}

void ItemManager::Select() {
    if (!item || !itemGroup)
        return;
    // Ownership comes from the setting, not from itemState; free items go straight to selection
    // whatever the setting holds.
    if (engine::Settings::Current().GetInt(item->name, keys::itemOwnedDefault) == 0 &&
        item->buyable)
        itemGroup->Buy(item->name);
    else
        itemGroup->SelectItem(item->name);
}

void ItemManager::Refuse() {
    if (!text)
        return;
    auto* rect = text->Get<engine::RectTransform>();
    if (rect == nullptr)
        return;
    // A tap during the shake starts it over: stopping the running one puts the caption back to
    // rest first, so the new one starts from there and not from mid-swing.
    if (refusal)
        StopRoutine(refusal);
    // Position and colour are read only after a running shake has been stopped, so both are the
    // resting values.
    refusal = StartRoutine(RefuseShake(rect->anchoredPosition, text->GetColor()));
}

float ItemManager::RestingAlpha() const {
    return itemState == ItemState::Locked ? 0.5f : 1.0f;
}

// The parameters are taken by value because the coroutine goes on after Refuse has returned.
engine::Routine ItemManager::RefuseShake(engine::Vector2 home, engine::Color color) {
    constexpr float seconds = 0.45f;
    constexpr float swing = 14.0f;
    constexpr float swingsPerSecond = 18.0f;
    constexpr engine::Color refusedRed{0.86f, 0.16f, 0.18f, 1.0f};
    // Stopped or finished, the caption goes back to rest.
    struct Settle {
        ItemManager& tile;
        engine::Vector2 home;
        engine::Color color;
        ~Settle() {
            // Clearing the handle lets OnFrame colour the price again and tells Refuse that no
            // shake is running.
            tile.refusal = {};
            // The alpha is worked out from the current state, not saved at the start, so a state
            // change during the shake is respected.
            if (tile.canvasGroup)
                tile.canvasGroup->alpha = tile.RestingAlpha();
            if (!tile.text)
                return;
            tile.text->SetColor(color);
            if (auto* rect = tile.text->Get<engine::RectTransform>())
                rect->anchoredPosition = home;
        }
    } settle{*this, home, color};
    // Real time: the shop shakes alike whatever the time scale.
    const float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        const float t = engine::Time::realtimeSinceStartup() - start;
        if (t >= seconds || !text)
            break;
        // Falls from 1 to 0 over the shake. Doubled and capped at 1, it holds full red and full
        // alpha for the first half, then eases both back: at 0.3375 s fade is 0.25, so a locked
        // tile's alpha is 0.75 and the swing reaches 3.5 units.
        const float fade = 1.0f - t / seconds;
        // A locked tile is dimmed; the refusal lights it up, or the red would read as pink.
        if (canvasGroup)
            canvasGroup->alpha =
                RestingAlpha() + (1.0f - RestingAlpha()) * std::min(1.0f, 2.0f * fade);
        auto* rect = text->Get<engine::RectTransform>();
        if (rect != nullptr) {
            // The quarter-turn phase starts the caption at full deflection, 14 units right of
            // home, so the refusal shows from the first frame.
            rect->anchoredPosition = {
                home.x +
                    swing * fade *
                        engine::Mathf::Sin(2.0f * 3.14159265f * swingsPerSecond * t + 1.5707963f),
                home.y};
        }
        text->SetColor(engine::Color::Lerp(color, refusedRed, std::min(1.0f, 2.0f * fade)));
        co_await engine::NextFrame();
    }
}

void ItemManager::ChangeItemState(ItemState state) {
    // Set before the styling, since RestingAlpha reads it.
    itemState = state;
    switch (state) {
        case ItemState::Locked:
            if (canvasGroup)
                canvasGroup->alpha = RestingAlpha();
            if (outline)
                outline->SetEnabled(false);
            // Only a buyable item shows a price.
            if (item && item->buyable && text)
                text->SetText("<b>" + LocalFormat::Number(item->price) + "</b> G");
            break;
        case ItemState::Non_Equipped:
        case ItemState::Equipped:
            if (canvasGroup)
                canvasGroup->alpha = RestingAlpha();
            if (outline) {
                outline->SetEnabled(true);
                // The colours belong to the group; without one the outline is enabled but keeps
                // its own colour.
                if (itemGroup) {
                    outline->effectColor = state == ItemState::Equipped
                                               ? itemGroup->equippedColor
                                               : itemGroup->unequippedColor;
                }
            }
            if (text)
                text->SetText(state == ItemState::Equipped ? equipped : non_equipped);
            break;
    }
}

}  // namespace tiltstreak
