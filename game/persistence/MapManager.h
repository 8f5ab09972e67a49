#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Shows the one child whose name, in lower case, is the stored "Map" and hides the others.
class MapManager : public engine::Behaviour {
public:
    void OnCreate() override;
};

}  // namespace tiltstreak
