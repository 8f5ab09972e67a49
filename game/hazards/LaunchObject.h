#pragma once

#include <string>

#include "engine/core/Template.h"

namespace tiltstreak {

/// One launchable object of the launch machine with its weight in the draw.
struct LaunchObject {
    /// "Blaster" marks the entry dropped on the field; any other is fired from a launcher.
    std::string name;
    engine::Template obj;
    /// Tickets in the draw; 0 or less gives none.
    int probability = 0;
};

}  // namespace tiltstreak
