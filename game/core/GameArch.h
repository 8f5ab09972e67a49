#pragma once

#include "engine/core/Behaviour.h"

namespace GameArchitecture {

/// Marks the object that holds the game's framework components; it has no behaviour.
class GameArch : public engine::Behaviour {};

}  // namespace GameArchitecture
