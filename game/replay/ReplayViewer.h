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
    /// Hands the run under way on to share, as its link (the daily run's with its date and score);
    /// false when nothing took it.
    static bool ShareThisRun();
    /// The text that shares `run`: "Tiltstreak daily 2027-01-03: 212" or "Tiltstreak: 212", then
    /// the link's fragment, which the page completes with its address.
    static std::string ShareText(const Replay& run);
    /// Back to the menu from a replay on show.
    static void Leave();
    /// The version that made `replay` is this one; otherwise `why` is the key that says so.
    static bool Playable(const Replay& replay, std::string& why);
};

}  // namespace tiltstreak
