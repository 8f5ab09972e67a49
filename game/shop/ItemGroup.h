#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace tiltstreak {

class ItemManager;
class TimedNotice;

/// One group of shop tiles (colours, faces or stylings) of which exactly one is equipped. The
/// group's first child holds the tiles in display order; the equipped item's name is stored under
/// `prefName`.
class ItemGroup : public engine::Behaviour {
public:
    std::string prefName;
    std::vector<engine::Ref<ItemManager>> items;
    int selectedIndex = 0;
    engine::Color unequippedColor;
    engine::Color equippedColor;
    /// Fired after every selection.
    engine::Event onSelect;
    /// Scene data: where a refused purchase says so in words.
    engine::Ref<TimedNotice> refusalNotice;

    /// Equips the item of that name and stores it as the group's selection.
    void SelectItem(const std::string& itemName);
    /// Buys the item when the balance allows and equips it.
    void Buy(const std::string& itemName);
    void DeselectAll();
    /// Position of the first tile whose item has that name, or -1.
    int FindIndexWithName(const std::string& name) const;
    /// The initial selection; runs as a delayed call after every tile's first frame.
    void CheckIfSelected();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace tiltstreak
