#pragma once

#include <string_view>
#include <vector>

#include "game/core/GameColor.h"

namespace tiltstreak {

/// The game manager's named-colour table: the countdown's and the warning's colours and one entry
/// per colour item of the shop, named as the item.
class NamedColors {
public:
    static std::vector<GameArchitecture::GameColor> Table();
    /// Gives the entry named `name` in `colors` a new colour; nothing when there is none.
    static void Set(std::vector<GameArchitecture::GameColor>& colors, std::string_view name,
                    const engine::Color& color);
};

}  // namespace tiltstreak
