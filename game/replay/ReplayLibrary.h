#pragma once

#include <optional>
#include <string>

#include "game/replay/Replay.h"

namespace tiltstreak {

/// The replays the game keeps in its data folder, as link texts under Replays/: the last run,
/// the best run, and the best daily run of the latest day played, with every day's best daily
/// score (one line a day, the latest year of them). Each is one small file, so what is kept
/// stays bounded however many runs are played.
class ReplayLibrary {
public:
    /// Keeps a run that has just been played: as the last, as the best when it beats the best,
    /// and as the day's best when it is a daily run that beats that day's.
    static void Keep(const Replay& run);

    static std::optional<Replay> Last();
    static std::optional<Replay> Best();
    /// The best daily run of `day` (YYYYMMDD), when one was played that day.
    static std::optional<Replay> BestDaily(uint32_t day);
    /// The best score of `day`'s daily run; nothing before one was played.
    static std::optional<int> BestDailyScore(uint32_t day);

    /// The file that holds `name` ("last", "best", "daily").
    static std::string PathOf(const std::string& name);
};

}  // namespace tiltstreak
