#include "app/FrameTimes.h"

namespace tiltstreak {

double FrameTimes::PeakRssMiB() {
    // Pages of 64 KiB; linear memory grows and never shrinks, so its size is the peak.
    return static_cast<double>(__builtin_wasm_memory_size(0)) * 65536.0 / (1024.0 * 1024.0);
}

}  // namespace tiltstreak
