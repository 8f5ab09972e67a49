/*
 * Turns the clock into a UTC day number, starts the daily run for it and writes the text for
 * sharing a result. The day travels as one YYYYMMDD integer, which DateText splits again.
 */
#include "game/replay/DailyRun.h"

#include <cstdio>
#include <ctime>

#include "game/core/GameManager.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

uint32_t DailyRun::Today() {
    return testDay != 0 ? testDay : DayOf(static_cast<int64_t>(std::time(nullptr)));
}

// Seconds before 1970 round down to the earlier day: -1 gives day -1 and so 19691231.
uint32_t DailyRun::DayOf(int64_t unixSeconds) {
    // Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar, in UTC).
    const int64_t days = (unixSeconds >= 0 ? unixSeconds : unixSeconds - 86399) / 86400;
    // Moves day 0 to 1 March of year 0, so a leap day falls at the end of a counted year. Unix
    // time 0 gives z 719468, era 4, yoe 369 and doy 306.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0: doy 306 gives 10, which is January, day 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the counted year but belong to the next calendar one: 369 + 1600
    // + 1 = 1970.
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return static_cast<uint32_t>(year * 10000 + month * 100 + day);
}

std::string DailyRun::DateText(uint32_t day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", day / 10000, day / 100 % 100, day % 100);
    return text;
}

void DailyRun::Play() {
    // The tape gets the day before the scene that plays it is loaded.
    RunTape::DailyNext(Today());
    if (GameArchitecture::GameManager::Instance)
        GameArchitecture::GameManager::Instance->LoadScene(1);
}

std::string DailyRun::ShareText(const Replay& run, const std::string& pageAddress) {
    return "Tiltstreak daily " + DateText(run.day) + ": " + std::to_string(run.score) + " " +
           pageAddress + std::string(ReplayCodec::linkMark) + ReplayCodec::ToText(run);
}

}  // namespace tiltstreak
