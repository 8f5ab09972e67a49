#pragma once

#include <cstdint>

namespace GameArchitecture {

/// The game's state; any other number stored in it is an unknown state.
enum class GameState : int32_t {
    INGAME = 0,
    PAUSED = 1,
};

}  // namespace GameArchitecture
