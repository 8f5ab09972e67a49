/*
 * Collects frame durations in arrival order and reduces them to a mean, two percentiles and a
 * maximum on request.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <numeric>

namespace tiltstreak {

namespace {
// Nearest-rank percentile of sorted samples.
double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty())
        return 0.0;
    // Adding just under 1 before truncation rounds up: the median of 5 samples gives 2.5, then
    // 3.499999, so rank 3. The clamp keeps the index within the samples.
    size_t rank = static_cast<size_t>(fraction * static_cast<double>(sorted.size()) + 0.999999);
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}
}  // namespace

FrameTimes::FrameTimes(int frames) {
    samples.reserve(static_cast<size_t>(std::max(frames, 0)));
}

void FrameTimes::Add(double milliseconds) {
    samples.push_back(milliseconds);
}

FrameTimes::Summary FrameTimes::Summarise() const {
    Summary summary;
    if (samples.empty())
        return summary;
    // Sorts a copy, so the recorded order stays intact and Add may continue afterwards.
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    summary.mean =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    summary.p50 = Percentile(sorted, 0.50);
    summary.p99 = Percentile(sorted, 0.99);
    summary.max = sorted.back();
    return summary;
}

}  // namespace tiltstreak
