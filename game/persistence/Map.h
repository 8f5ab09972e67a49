#pragma once

#include <string>

#include "engine/core/Core.h"

namespace tiltstreak {

/// Shows its object only when the stored "Map" names it exactly.
class Map : public engine::Behaviour {
public:
    std::string name;

    void OnCreate() override;
};

}  // namespace tiltstreak
