#pragma once

#include "engine/core/Behaviour.h"

namespace tiltstreak {

/// Marks the object that carries a scene's ad placements.
class AdManager : public engine::Behaviour {};

}  // namespace tiltstreak
