#include "app/StressBench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/Soak.h"

namespace tiltstreak {

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Nearest-rank percentile of sorted samples.
double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty())
        return 0.0;
    size_t rank = static_cast<size_t>(fraction * static_cast<double>(sorted.size()) + 0.999999);
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kibibytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
}  // namespace

StressReport RunStress(int n, int frames, uint64_t seed) {
    StressReport report;
    report.n = n;
    report.frames = frames;
    report.seed = seed;
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(frames));

    const Clock::time_point start = Clock::now();
    {
        StressScene scene(n, seed);
        for (int i = 0; i < frames; ++i) {
            const Clock::time_point before = Clock::now();
            scene.Frame();
            frameMs.push_back(Milliseconds(Clock::now() - before));
        }
        report.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        report.counts = scene.Counts();
    }
    report.peakRssMiB = PeakRssMiB();

    if (!frameMs.empty()) {
        double total = 0.0;
        for (double ms : frameMs)
            total += ms;
        report.msMean = total / static_cast<double>(frameMs.size());
        std::sort(frameMs.begin(), frameMs.end());
        report.msP50 = Percentile(frameMs, 0.50);
        report.msP99 = Percentile(frameMs, 0.99);
        report.msMax = frameMs.back();
    }
    return report;
}

std::string StressLine(const StressReport& r) {
    const double fps = r.wallSeconds > 0.0 ? r.frames / r.wallSeconds : 0.0;
    char line[512];
    std::snprintf(line, sizeof line,
                  "stress: n=%d frames=%d seed=%llu wall=%.3fs fps=%.0f ms_mean=%.4f ms_p50=%.4f "
                  "ms_p99=%.4f ms_max=%.4f peak_rss=%.1fMiB spawned=%llu contacts=%llu "
                  "age_deaths=%llu blasters=%llu",
                  r.n, r.frames, static_cast<unsigned long long>(r.seed), r.wallSeconds, fps,
                  r.msMean, r.msP50, r.msP99, r.msMax, r.peakRssMiB,
                  static_cast<unsigned long long>(r.counts.hazardsSpawned),
                  static_cast<unsigned long long>(r.counts.contacts),
                  static_cast<unsigned long long>(r.counts.ageDeaths),
                  static_cast<unsigned long long>(r.counts.blasters));
    return line;
}

int RunBench(const Options& options) {
    if (options.bench == "soak")
        return RunSoak(options.n, options.frames, options.bot, options.seed);
    if (options.bench != "stress") {
        std::fprintf(stderr, "tiltstreak: unknown benchmark %s (known: stress, soak)\n",
                     options.bench.c_str());
        return 2;
    }
    const StressReport report = RunStress(options.n, options.frames, options.seed);
    std::printf("%s\n", StressLine(report).c_str());
    return 0;
}

}  // namespace tiltstreak
