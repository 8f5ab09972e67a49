#pragma once

namespace tiltstreak {

/// Opens the data folder's log file and settings store, as every front end does at start.
void OpenDataFolder();

}  // namespace tiltstreak
