/*
 * Gathers the tiles of one shop group and moves the equipped mark between them. Startup, taps on
 * owned tiles and successful purchases all pass through SelectItem, which clears the old tile,
 * stores the new name, restyles the new tile and then notifies listeners. Buy comes before it for
 * a locked tile and either refuses or pays.
 */
#include "game/shop/ItemGroup.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/ItemManager.h"
#include "game/text/TimedNotice.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;
using GameArchitecture::GameManager;

void ItemGroup::OnCreate() {
    engine::SceneObject* container = Object().Child(0);
    if (container == nullptr)
        return;
    // A child without an ItemManager still takes a slot, so indices match the children's order and
    // users of the list must check for null.
    for (engine::SceneObject* tile : container->Children())
        items.emplace_back(tile->Get<ItemManager>());
}

void ItemGroup::OnFirstFrame() {
    // A tile's first frame sets an owned item to Non_Equipped and loads its captions, so a
    // selection made earlier would be overwritten.
    Invoke(&ItemGroup::CheckIfSelected, 0.0f);
}

void ItemGroup::CheckIfSelected() {
    const std::string stored =
        engine::Settings::Current().GetString(prefName, keys::equippedItemDefault);
    // A stored name from another catalogue names no tile here: the first tile is equipped instead.
    if (!stored.empty() && FindIndexWithName(stored) >= 0) {
        SelectItem(stored);
        return;
    }
    if (!stored.empty())
        engine::Log::Error("ERROR: the stored " + prefName +
                           " names no item of its group; its first item is equipped");
    if (!items.empty() && items.front() && items.front()->item) {
        SelectItem(items.front()->item->name);
    }
}

void ItemGroup::SelectItem(const std::string& itemName) {
    DeselectAll();
    const int index = FindIndexWithName(itemName);
    engine::Log::Info(itemName + " " + std::to_string(index));
    selectedIndex = index;
    engine::Settings::Current().SetString(prefName, itemName);
    if (index >= 0 && items[index])
        items[index]->ChangeItemState(ItemState::Equipped);
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("limit");
    // Fired last, so a listener already finds the setting, selectedIndex and the tile's state
    // updated.
    onSelect.Invoke();
}

// Ownership is not checked here; ItemManager::Select does that first, and a direct call for an
// owned item would charge again.
void ItemGroup::Buy(const std::string& itemName) {
    const int index = FindIndexWithName(itemName);
    engine::Log::Info(itemName);
    if (index < 0 || !items[index] || !items[index]->item)
        return;
    const Item& item = *items[index]->item;
    if (!item.buyable)
        return;
    if (!GameManager::Instance)
        return;
    // A balance equal to the price is enough: 30 coins buy an item for 30, 29 are refused.
    if (GameManager::Instance->gCoin < item.price) {
        engine::Log::Info("u cant buy this");
        // The log is no sign to a player: the price itself says no.
        items[index]->Refuse();
        if (refusalNotice)
            refusalNotice->Show(MultiLang::GetTranslation("shop_not_enough"));
        if (AudioManager::Instance)
            AudioManager::Instance->PlayClip("refuse");
        return;
    }
    // Coins, the item and what is worn change together: a game closed half-way must not keep the
    // coins paid without the item.
    const engine::Settings::Batch purchase;
    GameManager::Instance->DecreaseGCoin(item.price);
    engine::Settings::Current().SetInt(item.name, 1);
    SelectItem(itemName);
}

void ItemGroup::DeselectAll() {
    // Only the equipped tile is changed; setting the rest to Non_Equipped as well would make
    // locked tiles look owned.
    for (const auto& tile : items) {
        if (tile && tile->itemState == ItemState::Equipped)
            tile->ChangeItemState(ItemState::Non_Equipped);
    }
}

int ItemGroup::FindIndexWithName(const std::string& name) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->item && items[i]->item->name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tiltstreak
