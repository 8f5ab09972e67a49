#pragma once

#include <cstdint>
#include <string>

#include "app/Options.h"
#include "bench/stress/StressScene.h"

namespace tiltstreak {

/// The figures of one stress run.
struct StressReport {
    int n = 0;
    int frames = 0;
    uint64_t seed = 0;
    /// Real seconds from the scene's start (its build included) to the end of the last frame.
    double wallSeconds = 0.0;
    /// Real milliseconds per frame.
    double msMean = 0.0;
    double msP50 = 0.0;
    double msP99 = 0.0;
    double msMax = 0.0;
    /// Peak resident memory of the process, in mebibytes.
    double peakRssMiB = 0.0;
    StressCounts counts;
};

/// Runs the stress scene with `n` hazards for `frames` frames as fast as the machine allows.
StressReport RunStress(int n, int frames, uint64_t seed);

/// The report as the one line the program prints.
std::string StressLine(const StressReport& report);

/// `tiltstreak --bench stress`: runs the stress scene and prints its line. Returns the exit code;
/// another name is refused with the list of `known` ones.
int RunBench(const Options& options, const char* known = "stress");

/// The most objects the stress scene takes: each holds a few kilobytes, and far more would run
/// the program out of memory instead of measuring anything.
inline constexpr int maxStressObjects = 100000;

}  // namespace tiltstreak
