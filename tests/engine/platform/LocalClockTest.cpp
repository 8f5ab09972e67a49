#include "engine/platform/LocalClock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "support/ScopedEnv.h"

using engine::LocalClock;

namespace {

constexpr uint64_t ticksPerDay = 86400ull * LocalClock::ticksPerSecond;

// Days from 0001-01-01 to 1 January of `year`, proleptic Gregorian.
constexpr int64_t DaysBeforeYear(int64_t year) {
    const int64_t y = year - 1;
    return 365 * y + y / 4 - y / 100 + y / 400;
}

}  // namespace

TEST(LocalClock, DayCountMatchesAKnownTickValue) {
    // 2000-01-01 00:00:00 is 630822816000000000 ticks, a published reference value.
    EXPECT_EQ(static_cast<uint64_t>(DaysBeforeYear(2000)) * ticksPerDay, 630822816000000000ull);
}

TEST(LocalClock, TicksCountTheLocalDateAndTime) {
    struct Case {
        const char* tz;
        int year;
        int dayOfYear;  // 0 for 1 January
        long utcOffsetSeconds;
    };
    const Case cases[] = {
        {"UTC0", 2026, 0, 0},
        {"XST-3", 2026, 0, 3 * 3600},
        {"YST+5:30", 2026, 0, -(5 * 3600 + 1800)},
        // 1 July 2026, under a daylight-saving rule that is in summer time then.
        {"EST5EDT,M3.2.0,M11.1.0", 2026, 181, -4 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", 2026, 0, -5 * 3600},
        {"UTC0", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.year));
        testsupport::ScopedEnv tz("TZ", std::string(c.tz));
        const int64_t localDays = DaysBeforeYear(c.year) + c.dayOfYear;
        const int64_t unixDays = localDays - DaysBeforeYear(1970);
        const std::time_t instant = unixDays * 86400 - c.utcOffsetSeconds;
        EXPECT_EQ(LocalClock::TicksAt(instant), static_cast<uint64_t>(localDays) * ticksPerDay);
        // Sub-second part: 1.5 s and 250 ns later.
        EXPECT_EQ(LocalClock::TicksAt(instant + 1, 500'000'250),
                  static_cast<uint64_t>(localDays) * ticksPerDay + 15'000'002);
    }
}

namespace {

// The bounds are read from the precise clock: std::time may still give the last second a few
// milliseconds after it has turned.
uint64_t SystemClockTicks() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return LocalClock::TicksAt(now.tv_sec, now.tv_nsec);
}

}  // namespace

TEST(LocalClock, NowFollowsTheSystemClockUnlessFixed) {
    const uint64_t before = SystemClockTicks();
    const uint64_t now = LocalClock::NowTicks();
    const uint64_t after = SystemClockTicks() + 1;
    EXPECT_LE(before, now);
    EXPECT_LT(now, after);

    LocalClock::SetNowForTesting(12345);
    EXPECT_EQ(LocalClock::NowTicks(), 12345u);
    LocalClock::ClearNowForTesting();
    EXPECT_GE(LocalClock::NowTicks(), now);
}
