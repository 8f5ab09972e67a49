#pragma once

#include <string>

#include "game/replay/Replay.h"

namespace tiltstreak {

/// Opens replays in the real game scene for the player to watch, and leaves them.
class ReplayViewer {
public:
    /// Watches the run under way from its start (the death panel's Watch replay).
    static void WatchThisRun();
    /// Watches `replay`; false, with a line for the player in `why` (a language key), when it
    /// was made by another version of the game, which would play another run.
    static bool Watch(const Replay& replay, std::string& why);
    /// Back to the menu from a replay on show.
    static void Leave();
    /// The version that made `replay` is this one; otherwise `why` is the key that says so.
    static bool Playable(const Replay& replay, std::string& why);
};

}  // namespace tiltstreak
