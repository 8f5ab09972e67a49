#pragma once

#include <string>

namespace tiltstreak {

/// One choice of an option control.
struct Option {
    /// Shown as written.
    std::string name;
    /// Stored when the choice is applied.
    std::string key;
};

}  // namespace tiltstreak
