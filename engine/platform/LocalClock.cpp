/*
 * Converts Unix time to local ticks counted from year 1, or answers with a fixed value while one
 * is set.
 */
#include "engine/platform/LocalClock.h"

#include <optional>

#include "engine/platform/detail/TimeZone.h"

namespace engine {

namespace {

// 719162 days lie between 0001-01-01 and 1970-01-01 in the proleptic Gregorian calendar.
constexpr uint64_t unixEpochSeconds = 719162ull * 86400ull;

std::optional<uint64_t>& FixedNow() {
    static std::optional<uint64_t> ticks;
    return ticks;
}

}  // namespace

// The offset is looked up for the instant itself, not for today. The sum is signed, so times
// before 1970 work. At offset 3600, second 0 becomes (3600 + 62135596800) * 10000000 ticks.
uint64_t LocalClock::TicksAt(std::time_t unixSeconds, long nanoseconds) {
    const int64_t localSeconds =
        static_cast<int64_t>(unixSeconds) + TimeZone::OffsetSeconds(unixSeconds);
    return static_cast<uint64_t>(localSeconds + static_cast<int64_t>(unixEpochSeconds)) *
               ticksPerSecond +
           static_cast<uint64_t>(nanoseconds / 100);
}

uint64_t LocalClock::NowTicks() {
    if (FixedNow())
        return *FixedNow();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return TicksAt(now.tv_sec, now.tv_nsec);
}

void LocalClock::SetNowForTesting(uint64_t ticks) {
    FixedNow() = ticks;
}

void LocalClock::ClearNowForTesting() {
    FixedNow().reset();
}

}  // namespace engine
