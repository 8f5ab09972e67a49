#pragma once

#include "app/Options.h"

namespace tiltstreak {

/// The game in a window at the display's rate until the window is closed (or `--quit-after`).
/// Returns the process exit code.
int RunWindow(const Options& options);

}  // namespace tiltstreak
