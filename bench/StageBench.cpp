// A stage mid-fight: 30 fighters with their animators, hit colliders and the wave triggers, walking
// on the navigation crowd; one logic frame at 1/60 s, with the spread of frame times.
#include <benchmark/benchmark.h>

#include <chrono>

#include "StageFight.h"
#include "app/headless/FrameTimes.h"

namespace {

void StageFrames(benchmark::State& state, bool everyWave) {
    engine::Engine e;
    bench::BuildStageFight(e, everyWave);
    e.StepFrames(60);
    app::FrameTimes times;
    int64_t frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        e.Step(1.0f / 60.0f);
        times.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                  ++frame);
    }
    const auto spread = times.Take();
    state.counters["p50Us"] = spread.p50 * 1e3;
    state.counters["p99Us"] = spread.p99 * 1e3;
    state.counters["maxUs"] = spread.max * 1e3;
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void BM_StageFrame30Fighters(benchmark::State& state) {
    StageFrames(state, true);
}
BENCHMARK(BM_StageFrame30Fighters)->Unit(benchmark::kMicrosecond);

// As in play: the first wave fights while the others wait in their groups for the avatar.
void BM_StageFrameOneWaveEngaged(benchmark::State& state) {
    StageFrames(state, false);
}
BENCHMARK(BM_StageFrameOneWaveEngaged)->Unit(benchmark::kMicrosecond);

}  // namespace
