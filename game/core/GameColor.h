#pragma once

#include <string>

#include "engine/core/Color.h"

namespace GameArchitecture {

/// One entry of the named-colour table.
struct GameColor {
    std::string name;
    engine::Color color;
};

}  // namespace GameArchitecture
