/*
 * Steps a stress scene with no pause between frames and reports how long that took. RunBench
 * checks the options, RunStress times the scene and fills a StressReport, and StressLine turns the
 * report into one line of text for stdout. A refused option returns 2 before a scene is built; a
 * finished run returns 0 whatever its figures are.
 */
#include "app/StressBench.h"

#include <chrono>
#include <cstdio>

#include "app/FrameTimes.h"

namespace tiltstreak {

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
}  // namespace

StressReport RunStress(int n, int frames, uint64_t seed) {
    StressReport report;
    report.n = n;
    report.frames = frames;
    report.seed = seed;
    FrameTimes frameMs(frames);

    // The total starts before the scene is built, while frameMs takes the frames alone, so wall
    // time exceeds the sum of the frame times.
    const Clock::time_point start = Clock::now();
    {
        // The inner block destroys the scene only after the total and the counts are read, so its
        // teardown is not timed.
        StressScene scene(n, seed);
        for (int i = 0; i < frames; ++i) {
            const Clock::time_point before = Clock::now();
            scene.Frame();
            frameMs.Add(Milliseconds(Clock::now() - before));
        }
        report.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        report.counts = scene.Counts();
    }
    report.peakRssMiB = FrameTimes::PeakRssMiB();
    const FrameTimes::Summary summary = frameMs.Summarise();
    report.msMean = summary.mean;
    report.msP50 = summary.p50;
    report.msP99 = summary.p99;
    report.msMax = summary.max;
    return report;
}

std::string StressLine(const StressReport& r) {
    // Build time counts here: 600 frames in 2 s of wall time give 300 fps, even if the frames
    // alone took less. A zero wall time gives 0 instead of a division by zero.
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

int RunBench(const Options& options, const char* known) {
    if (options.bench != "stress") {
        std::fprintf(stderr, "tiltstreak: unknown benchmark %s (known: %s)\n",
                     options.bench.c_str(), known);
        return 2;
    }
    // The limit itself is accepted: 100000 runs, 100001 is refused.
    if (options.n > maxStressObjects) {
        std::fprintf(stderr, "tiltstreak: --n for the stress benchmark is at most %d\n",
                     maxStressObjects);
        return 2;
    }
    const StressReport report = RunStress(options.n, options.frames, options.seed);
    std::printf("%s\n", StressLine(report).c_str());
    return 0;
}

}  // namespace tiltstreak
