#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/InputSnapshot.h"
#include "engine/platform/Random.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/RunTape.h"
#include "support/GameWorld.h"

using tiltstreak::Replay;
using tiltstreak::ReplayCodec;
using tiltstreak::ReplayEventKind;
using tiltstreak::RunTape;

namespace {

// Five minutes as a hand plays them in the page: frame times that wobble around 1/60 s, a tilt
// that drifts with a tremor, a tap every few seconds.
Replay FiveMinutes() {
    engine::Random::Seed(99);
    Replay replay;
    replay.version = "1.0.0";
    float x = 0.0f, y = 0.0f, vx = 0.0f, vy = 0.0f;
    for (uint32_t i = 0; i < 5 * 60 * 60; ++i) {
        tiltstreak::ReplayFrame f;
        f.dtTicks = static_cast<uint16_t>(166 + engine::Random::Range(0, 3));
        vx = 0.97f * vx + engine::Random::Range(-0.004f, 0.004f);
        vy = 0.97f * vy + engine::Random::Range(-0.004f, 0.004f);
        x = std::clamp(x + vx, -1.0f, 1.0f);
        y = std::clamp(y + vy, -1.0f, 1.0f);
        f.steerX = static_cast<int16_t>(std::lround(x * Replay::steerUnits));
        f.steerY = static_cast<int16_t>(std::lround(y * Replay::steerUnits));
        replay.frames.push_back(f);
        if (i % 400 == 7) {
            replay.events.push_back({i, ReplayEventKind::PointerDown, 540, 300});
            replay.events.push_back({i + 2, ReplayEventKind::PointerUp});
        }
    }
    return replay;
}

// Reading a shared five-minute replay before it plays.
void DecodeFiveMinuteReplay(benchmark::State& state) {
    const std::string bytes = ReplayCodec::Encode(FiveMinutes());
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplayCodec::Decode(bytes, error));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeFiveMinuteReplay)->Unit(benchmark::kMillisecond);

void EncodeFiveMinuteReplay(benchmark::State& state) {
    const Replay replay = FiveMinutes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplayCodec::Encode(replay));
}
BENCHMARK(EncodeFiveMinuteReplay)->Unit(benchmark::kMillisecond);

// What recording adds to one frame of a run: the frame time, the steering and the latched input
// taken and rounded, and the score noted at the frame's end. Compare with GameSceneFrame.
void RecordOneFrame(benchmark::State& state) {
    testing_support::GameWorld game;
    game.Load(1);
    RunTape* tape = RunTape::Instance.get();
    if (tape == nullptr) {
        state.SkipWithError("the game scene has no tape");
        return;
    }
    engine::InputSnapshot input;
    float phase = 0.0f;
    for (auto _ : state) {
        if (tape->tape.frames.size() >= Replay::maxFrames - 1) {
            state.PauseTiming();
            tape->tape.frames.clear();
            state.ResumeTiming();
        }
        phase += 0.01f;
        benchmark::DoNotOptimize(RunTape::FrameSeconds(1.0f / 60.0f));
        tape->Latched(input);
        benchmark::DoNotOptimize(RunTape::Steer({std::sin(phase), std::cos(phase)}));
        tape->OnLateFrame();
    }
}
BENCHMARK(RecordOneFrame)->Unit(benchmark::kNanosecond);

}  // namespace
