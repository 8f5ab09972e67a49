#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/Item.h"

namespace tiltstreak {

/// The catalogue of a scene: items looked up by name.
class ItemHolder : public engine::Behaviour {
public:
    std::vector<ItemRef> items;
    static inline engine::Ref<ItemHolder> instance;

    /// The first item of that name, or nullptr.
    ItemRef GetItemWithName(const std::string& name) const;

    void OnCreate() override;
};

}  // namespace tiltstreak
