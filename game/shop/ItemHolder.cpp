/*
 * The scan skips empty entries, and the holder created last becomes the shared instance.
 */
#include "game/shop/ItemHolder.h"

namespace tiltstreak {

void ItemHolder::OnCreate() {
    instance = this;
}

ItemRef ItemHolder::GetItemWithName(const std::string& name) const {
    for (const ItemRef& item : items) {
        if (item && item->name == name)
            return item;
    }
    return nullptr;
}

}  // namespace tiltstreak
