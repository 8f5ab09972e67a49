/*
 * Asks the host for the UTC offset in effect at a given time.
 */
#include "engine/platform/detail/TimeZone.h"

#include "engine/platform/portable/HostImports.h"

namespace engine {

long TimeZone::OffsetSeconds(std::time_t unixSeconds) {
    return host_utc_offset(static_cast<double>(unixSeconds));
}

}  // namespace engine
