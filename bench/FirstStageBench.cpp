// A player's first launch fought headless, as the runner plays it: from a fresh data folder through
// the logo and into the first stage, then four minutes of the stage at 1/60 s a frame. Reports the
// spread of logic frame times and how many seconds of play one second of wall time buys. A frame
// in which the system took the core away from the game (an involuntary switch) is counted, and the
// maximum is also given without such frames: that one is the game's own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "ChildRun.h"
#include "app/headless/FrameTimes.h"
#include "app/headless/RunSetup.h"
#include "content/Boot.h"
#include "engine/nav/NavMeshWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStageFrames = 240 * 60;

struct Fought {
    double p50Ms = 0, p99Ms = 0, maxMs = 0, unswitchedMaxMs = 0;
    int64_t maxFrame = 0, unswitchedMaxFrame = 0, stageStartFrame = 0, switched = 0;
    double entryWallS = 0;
    double stageLogicS = 0;  // the sum of the stage's frame times
};

bool InFirstStage(engine::Engine& e) {
    return e.GetActiveScene() && e.GetActiveScene()->GetName() == "Wave1" &&
           e.GetSystem<engine::NavMeshWorld>().IsMeshReady();
}

// How often the system has taken this thread off its core so far.
long InvoluntarySwitches() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

bool FightFirstStage(Fought& out) {
    const fs::path dir = fs::temp_directory_path() / ("rehearsal-first-stage-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::RunnerOptions options;
    options.headless = true;
    options.dataDir = dir;
    std::ostringstream log;
    engine::Engine e(app::MakeEngineOptions(options, app::StandardErrorSink(log)));
    const auto start = Clock::now();
    bool ok = app::PrepareRun(e, options, true, log) == 0 && content::Boot(e).ok;
    for (int i = 0; ok && i < 60 * 60 && !InFirstStage(e); ++i) e.Step(kFrame);
    ok = ok && InFirstStage(e);
    const auto entered = Clock::now();
    out.stageStartFrame = static_cast<int64_t>(e.GetTime().frameCount);
    app::FrameTimes times, unswitched;
    for (int i = 0; ok && i < kStageFrames && !e.IsQuitting(); ++i) {
        const long switches = InvoluntarySwitches();
        const auto before = Clock::now();
        e.Step(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        const auto frame = static_cast<int64_t>(e.GetTime().frameCount);
        times.Add(ms, frame);
        out.stageLogicS += ms / 1e3;
        if (InvoluntarySwitches() == switches) unswitched.Add(ms, frame);
    }
    out.entryWallS = std::chrono::duration<double>(entered - start).count();
    const auto spread = times.Take();
    out.p50Ms = spread.p50;
    out.p99Ms = spread.p99;
    out.maxMs = spread.max;
    out.maxFrame = spread.maxFrame;
    const auto own = unswitched.Take();
    out.unswitchedMaxMs = own.max;
    out.unswitchedMaxFrame = own.maxFrame;
    out.switched = static_cast<int64_t>(spread.frames - own.frames);
    fs::remove_all(dir);
    return ok && spread.frames == kStageFrames;
}

void BM_FirstStageFoughtHeadless(benchmark::State& state) {
    Fought sum;
    double worst = 0, unswitchedWorst = 0;
    int64_t worstFrame = 0, unswitchedWorstFrame = 0, switchedFrames = 0;
    for (auto _ : state) {
        bench::ChildResult<Fought> run;
        if (!bench::InChild<Fought>(FightFirstStage, run)) {
            state.SkipWithError("the first stage did not come up");
            return;
        }
        sum.p50Ms += run.out.p50Ms;
        sum.p99Ms += run.out.p99Ms;
        sum.entryWallS += run.out.entryWallS;
        sum.stageLogicS += run.out.stageLogicS;
        if (run.out.maxMs > worst) {
            worst = run.out.maxMs;
            worstFrame = run.out.maxFrame - run.out.stageStartFrame;
        }
        if (run.out.unswitchedMaxMs > unswitchedWorst) {
            unswitchedWorst = run.out.unswitchedMaxMs;
            unswitchedWorstFrame = run.out.unswitchedMaxFrame - run.out.stageStartFrame;
        }
        switchedFrames += run.out.switched;
        state.SetIterationTime(run.out.stageLogicS);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["p50Us"] = sum.p50Ms / n * 1e3;
    state.counters["p99Us"] = sum.p99Ms / n * 1e3;
    state.counters["maxUs"] = worst * 1e3;
    state.counters["maxAtStageFrame"] = static_cast<double>(worstFrame);
    state.counters["maxUnswitchedUs"] = unswitchedWorst * 1e3;
    state.counters["maxUnswitchedAtStageFrame"] = static_cast<double>(unswitchedWorstFrame);
    state.counters["switchedFrames"] = static_cast<double>(switchedFrames);
    state.counters["entryMs"] = sum.entryWallS / n * 1e3;
    state.counters["timesRealTime"] = 240.0 * n / sum.stageLogicS;
}
BENCHMARK(BM_FirstStageFoughtHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
