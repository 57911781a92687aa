// A stage mid-fight: 30 fighters with their animators, hit colliders and the wave triggers, walking
// on the navigation crowd; one logic frame at 1/60 s.
#include <benchmark/benchmark.h>

#include "StageFight.h"

namespace {

void BM_StageFrame30Fighters(benchmark::State& state) {
    engine::Engine e;
    bench::BuildStageFight(e);
    e.StepFrames(60);
    for (auto _ : state) e.Step(1.0f / 60.0f);
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageFrame30Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace
