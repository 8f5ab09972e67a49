#pragma once

#include <ctime>

namespace engine {

/// The local time zone of the player.
class TimeZone {
public:
    /// Seconds that local time is ahead of UTC at the instant `unixSeconds`: from the C library's
    /// zone on the desktop, from the host in the portable build (WASI has no time zones).
    static long OffsetSeconds(std::time_t unixSeconds);
};

}  // namespace engine
