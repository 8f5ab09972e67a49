#include <benchmark/benchmark.h>

#include "engine/platform/Settings.h"
#include "support/TempFolder.h"

namespace {

// One committed write of an integer: the store commits before the call returns.
void SettingsWrite(benchmark::State& state) {
    testsupport::TempFolder folder;
    engine::Settings settings(folder.String());
    int value = 0;
    for (auto _ : state)
        settings.SetInt("highScore", ++value);
    state.counters["stored"] = settings.GetInt("highScore") == value ? 1 : 0;
}
BENCHMARK(SettingsWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
