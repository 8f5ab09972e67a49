#include "game/shop/ItemManager.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/ItemGroup.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

void ItemManager::OnCreate() {
    if (item && !item->buyable)
        engine::Settings::Current().SetInt(item->name, 1);
    canvasGroup = Get<engine::CanvasGroup>();
    outline = Get<engine::Outline>();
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

void ItemManager::Select() {
    if (!item || !itemGroup)
        return;
    if (engine::Settings::Current().GetInt(item->name, keys::itemOwnedDefault) == 0 &&
        item->buyable)
        itemGroup->Buy(item->name);
    else
        itemGroup->SelectItem(item->name);
}

void ItemManager::ChangeItemState(ItemState state) {
    itemState = state;
    switch (state) {
        case ItemState::Locked:
            if (canvasGroup)
                canvasGroup->alpha = 0.5f;
            if (outline)
                outline->SetEnabled(false);
            if (item && item->buyable && text)
                text->SetText("<b>" + std::to_string(item->price) + "</b> G");
            break;
        case ItemState::Non_Equipped:
        case ItemState::Equipped:
            if (canvasGroup)
                canvasGroup->alpha = 1.0f;
            if (outline) {
                outline->SetEnabled(true);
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
