#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/AllocationCounter.h"
#include "bench/stress/StressScene.h"
#include "engine/core/Core.h"

using namespace engine;
using testsupport::AllocationCounter;

namespace {

// Heap allocations per frame of the stress scene once its first wave has passed; what remains
// comes with the hazards spawned and destroyed each frame.
void StressFrameAllocations(benchmark::State& state) {
    tiltstreak::StressScene scene(static_cast<int>(state.range(0)), 12345);
    for (int i = 0; i < 600; ++i)
        scene.Frame();
    const uint64_t spawnedBefore = scene.Counts().hazardsSpawned;
    uint64_t allocations = 0;
    for (auto _ : state) {
        AllocationCounter counter;
        scene.Frame();
        allocations += counter.Count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["spawns_per_frame"] =
        static_cast<double>(scene.Counts().hazardsSpawned - spawnedBefore) / frames;
}
BENCHMARK(StressFrameAllocations)->Arg(1000)->Unit(benchmark::kMillisecond);

// Goes through every kind of wait, a child routine and a delayed call that re-arms itself.
class Waiter : public Behaviour {
public:
    void OnCreate() override {
        StartRoutine(Cycle());
        Invoke(&Waiter::Ping, 0.05f);
    }
    uint64_t pings = 0;
    uint64_t polls = 0;
    uint64_t cycles = 0;

private:
    void Ping() {
        ++pings;
        Invoke(&Waiter::Ping, 0.05f);
    }
    Routine Child() {
        co_await NextFrame();
        co_await EndOfFrame();
    }
    Routine Cycle() {
        for (;;) {
            co_await NextFrame();
            co_await Seconds(0.05f);
            co_await RealSeconds(0.03f);
            co_await Until([this] { return ++polls % 3 == 0; });
            co_await NextPhysicsStep();
            co_await Child();
            ++cycles;
        }
    }
};

// Heap allocations per frame of 1,000 hosts cycling through the scheduler's waits, timers and
// delayed calls, after a warm-up that lets every list reach its size.
void SchedulerFrameAllocations(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i)
        world.CreateObject("Waiter").Add<Waiter>();
    for (int i = 0; i < 600; ++i)
        world.Frame(1.0f / 60.0f);
    uint64_t allocations = 0;
    for (auto _ : state) {
        AllocationCounter counter;
        world.Frame(1.0f / 60.0f);
        allocations += counter.Count();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["routines"] = static_cast<double>(world.GetScheduler().ActiveCount());
}
BENCHMARK(SchedulerFrameAllocations)->Unit(benchmark::kMillisecond);

}  // namespace
