#pragma once

#include <string>

#include "app/Options.h"

namespace tiltstreak {

/// Runs the game without a display for `options.frames` frames at a fixed frame time and prints
/// the log and a one-line summary. Returns the process exit code.
int RunHeadless(const Options& options);

/// The summary line of a finished headless run.
std::string HeadlessSummary(const Options& options, double wallSeconds, size_t objects);

}  // namespace tiltstreak
