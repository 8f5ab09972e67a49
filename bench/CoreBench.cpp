#include <benchmark/benchmark.h>

#include "bench/stress/StressScene.h"
#include "engine/core/Core.h"

using namespace engine;

namespace {

// Hosts routines that wait for the next frame forever.
class Ticker : public Behaviour {
public:
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    uint64_t ticks = 0;
};

// One frame that resumes 100,000 waiting routines (1,000 hosts with 100 each).
void ResumeWaitingRoutines(benchmark::State& state) {
    constexpr int hostCount = 1000;
    constexpr int perHost = 100;
    World world;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < hostCount; ++i) {
        Ticker& t = world.CreateObject("Host").Add<Ticker>();
        for (int r = 0; r < perHost; ++r)
            t.StartRoutine(t.Tick());
        tickers.push_back(&t);
    }
    world.Frame(1.0f / 60.0f);
    for (auto _ : state)
        world.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * hostCount * perHost);
    state.counters["routines"] = static_cast<double>(world.GetScheduler().ActiveCount());
}
BENCHMARK(ResumeWaitingRoutines)->Unit(benchmark::kMillisecond);

// One Instantiate of the stress scene's hazard (rigid body, two circle colliders, an ageing
// routine and a child) and its Destroy, with the frame that carries the destruction out.
void InstantiateAndDestroyHazard(benchmark::State& state) {
    tiltstreak::StressScene scene(0, 12345);
    World& world = scene.World();
    scene.Frame();
    for (auto _ : state) {
        SceneObject& hazard =
            world.Instantiate(scene.HazardTemplate(), {5.0f, 0.0f, 0.0f}, Quaternion::Identity());
        Destroy(hazard);
        scene.Frame();
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(InstantiateAndDestroyHazard)->Unit(benchmark::kMicrosecond);

// The frame alone, to subtract from the one above.
void EmptyStressFrame(benchmark::State& state) {
    tiltstreak::StressScene scene(0, 12345);
    scene.Frame();
    for (auto _ : state)
        scene.Frame();
}
BENCHMARK(EmptyStressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
