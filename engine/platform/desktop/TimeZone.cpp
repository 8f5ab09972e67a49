#include "engine/platform/detail/TimeZone.h"

namespace engine {

long TimeZone::OffsetSeconds(std::time_t unixSeconds) {
    // Re-read the zone each time, so a phone that changes time zone shows its new local time.
    tzset();
    std::tm local{};
    if (localtime_r(&unixSeconds, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

}  // namespace engine
