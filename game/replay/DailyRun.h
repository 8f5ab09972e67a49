#pragma once

#include <cstdint>
#include <string>

#include "game/replay/Replay.h"

namespace tiltstreak {

/// The daily run: one seed a UTC day, the same hazards for every player that day.
class DailyRun {
public:
    /// Today's UTC date as YYYYMMDD (the one set for testing while it is set).
    static uint32_t Today();
    /// The UTC date of `unixSeconds` as YYYYMMDD.
    static uint32_t DayOf(int64_t unixSeconds);
    static void SetTodayForTesting(uint32_t day) { testDay = day; }
    /// YYYY-MM-DD.
    static std::string DateText(uint32_t day);
    /// Starts today's daily run (the next game scene).
    static void Play();
    /// "Tiltstreak daily 2027-01-03: 212", then the replay's link after `pageAddress`.
    static std::string ShareText(const Replay& run, const std::string& pageAddress);

private:
    static inline uint32_t testDay = 0;
};

}  // namespace tiltstreak
