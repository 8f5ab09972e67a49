#pragma once

#include <vector>

#include "game/core/GameColor.h"

namespace tiltstreak {

/// The game manager's named-colour table: the countdown's and the warning's colours and one entry
/// per colour item of the shop, named as the item.
class NamedColors {
public:
    static std::vector<GameArchitecture::GameColor> Table();
};

}  // namespace tiltstreak
