#pragma once

#include <vector>

namespace tiltstreak {

/// Real frame times of a measured run and the figures the measuring programs print.
class FrameTimes {
public:
    FrameTimes() = default;
    /// Room for `frames` samples, so that recording allocates nothing while the run is timed.
    explicit FrameTimes(int frames);

    /// One frame that took `milliseconds` of real time.
    void Add(double milliseconds);

    /// The figures of the samples so far; all 0 when there are none.
    struct Summary {
        double mean = 0.0;
        double p50 = 0.0;
        double p99 = 0.0;
        double max = 0.0;
    };
    Summary Summarise() const;

    /// Peak resident memory of this process so far, mebibytes (the wasm build: the size of its
    /// linear memory, which only grows).
    static double PeakRssMiB();

private:
    std::vector<double> samples;
};

}  // namespace tiltstreak
