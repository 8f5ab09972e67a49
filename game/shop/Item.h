#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace tiltstreak {

/// A cosmetic item of the shop. Items are shared records: the tiles, the catalogue and the
/// scenes hold the same `std::shared_ptr<const Item>`.
struct Item {
    /// Unique; also the item's ownership key and the value a group stores as its selection.
    std::string name;
    engine::Sprite image;
    /// Size of the tile's picture in canvas units.
    engine::Vector2 imageSize{100.0f, 100.0f};
    /// Coins.
    int price = 0;
    /// False: free, owned from the start.
    bool buyable = true;
    /// False: equipping it shows no picture.
    bool usable = true;
    /// Translation key of the category caption; empty for none.
    std::string category;
};

using ItemRef = std::shared_ptr<const Item>;

}  // namespace tiltstreak
