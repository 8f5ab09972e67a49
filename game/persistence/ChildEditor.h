#pragma once

#include <string>

#include "engine/core/Core.h"

namespace tiltstreak {

/// Marks an object with the name of a script, for scene set-up tools.
class ChildEditor : public engine::Behaviour {
public:
    std::string ScriptName;
};

}  // namespace tiltstreak
