#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

// Runs the program once with stdout and stderr discarded; returns its peak RSS in KiB, or -1.
long RunOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// The whole process of `tiltstreak --headless --frames 1`: start-up, the menu scene's build, one
// frame and exit. Arg 0: the data folder holds a store from an earlier run; 1: a fresh one.
void ColdStartHeadlessOneFrame(benchmark::State& state) {
    const bool fresh = state.range(0) == 1;
    testsupport::TempFolder kept;
    auto args = [](const std::string& dataDir) {
        return std::vector<std::string>{TILTSTREAK_BINARY, "--headless", "--frames", "1",
                                        "--data-dir",      dataDir};
    };
    if (!fresh && RunOnce(args(kept.String())) < 0) {
        state.SkipWithError("the program did not run");
        return;
    }
    long peakKiB = 0;
    for (auto _ : state) {
        long rss = 0;
        if (fresh) {
            state.PauseTiming();
            std::optional<testsupport::TempFolder> folder(std::in_place);
            state.ResumeTiming();
            rss = RunOnce(args(folder->String()));
            state.PauseTiming();
            folder.reset();
            state.ResumeTiming();
        } else {
            rss = RunOnce(args(kept.String()));
        }
        if (rss < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        peakKiB = std::max(peakKiB, rss);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(ColdStartHeadlessOneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
