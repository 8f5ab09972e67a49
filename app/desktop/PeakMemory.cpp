/*
 * Reads the process's peak resident memory from getrusage and converts it to MiB.
 */
#include <sys/resource.h>

#include "app/FrameTimes.h"

namespace tiltstreak {

double FrameTimes::PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kibibytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace tiltstreak
