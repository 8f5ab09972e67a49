#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/shop/Item.h"

namespace tiltstreak {

/// The shop's three groups in display order; the first item of each is free.
struct ShopCatalogue {
    std::vector<ItemRef> colors;
    std::vector<ItemRef> faces;
    std::vector<ItemRef> stylings;
};

/// Names of the colour items; each is also an entry of the game manager's named colours.
inline const std::vector<std::string>& ShopColorNames() {
    static const std::vector<std::string> names{"Coral", "Mint", "Sky", "Lemon", "Grape", "Snow"};
    return names;
}

/// The catalogue, drawn on first use and shared afterwards.
const ShopCatalogue& ShopItems();
/// The game manager's named colour of a colour item; white when the table lacks the name.
engine::Color ShopColor(const std::string& name);

}  // namespace tiltstreak
