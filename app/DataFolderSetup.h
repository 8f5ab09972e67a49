#pragma once

#include <ostream>
#include <string>

namespace tiltstreak {

/// Opens the data folder's log file and settings store, as every front end does at start. False,
/// after saying why on stderr, when there is no usable data folder; the program then stops with
/// exit code 2 before anything is written.
bool OpenDataFolder();

/// The data folder for a developer tool; empty, after saying why on `err`, when it is unusable.
std::string ToolDataFolder(std::ostream& err);

}  // namespace tiltstreak
