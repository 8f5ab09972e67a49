#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// Local wall-clock time as 100 ns ticks since 0001-01-01 00:00:00 of the proleptic Gregorian
/// calendar (the local date and time, not UTC).
class LocalClock {
public:
    static constexpr uint64_t ticksPerSecond = 10'000'000;
    static constexpr uint64_t ticksPerMillisecond = 10'000;

    /// Now, in local ticks; the value set by `SetNowForTesting` while one is set.
    static uint64_t NowTicks();
    /// The instant `unixSeconds` (+ `nanoseconds`) since 1970-01-01 UTC, in local ticks of the
    /// current time zone.
    static uint64_t TicksAt(std::time_t unixSeconds, long nanoseconds = 0);

    /// Makes `NowTicks` return `ticks` until `ClearNowForTesting`.
    static void SetNowForTesting(uint64_t ticks);
    static void ClearNowForTesting();
};

}  // namespace engine
