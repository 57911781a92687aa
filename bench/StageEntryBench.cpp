// The longest frame of going from the hub into a stage, headless: with every frame waiting for the
// stage's navigation mesh as it comes in (how the mesh used to be built, on the main thread at its
// first use), beside agents that stand while a worker builds it (the window's way).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "content/Boot.h"
#include "engine/nav/NavMeshWorld.h"
#include "game/combat/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

bool SceneIs(engine::Engine& e, const std::string& name) {
    return e.GetActiveScene() && e.GetActiveScene()->GetName() == name;
}

// Frames until the scene is in with its avatar and its mesh; the longest of them in milliseconds,
// or -1 after a minute. Frames that do not wait for the worker come fast, so the bound is in time.
double LongestFrameInto(engine::Engine& e, const std::string& scene) {
    double longest = 0;
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (Clock::now() < deadline) {
        const auto start = Clock::now();
        e.Step(kFrame);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (SceneIs(e, scene) && game::CharacterManager::GetCurrentPlayer() &&
            e.GetSystem<engine::NavMeshWorld>().IsMeshReady())
            return longest;
    }
    return -1;
}

void BM_StageEntryLongestFrame(benchmark::State& state) {
    const bool agentsWait = state.range(0) == 1;
    double sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine e;
        e.GetSystem<engine::NavMeshWorld>().waitForWorkerBuild = !agentsWait;
        // Past the hub's tutorial and the stage's tutorial steps, which would hold the load.
        e.Prefs().SetString(
            "GameData",
            R"({"user":{"firstRename":true,"totalLv":2,"level":1,"wave":2},"tutorialData":{"firstBackToHome":true,"x2Speed":true,"x2Power":true,"autoSkill":true,"upgradePower":true}})");
        if (!content::Boot(e).ok || LongestFrameInto(e, "Gameplay") < 0) {
            state.SkipWithError("the hub did not come up");
            return;
        }
        e.StepFrames(60, kFrame);
        auto* gm = game::GameManager::Instance();
        const auto index = static_cast<game::SceneIndex>(gm->GetCurrentLevel());
        state.ResumeTiming();
        game::LoadingManager::Instance()->LoadScene(index, [] { game::PlayScreen::Show(); });
        const double longest = LongestFrameInto(e, e.SceneNameOf(static_cast<int>(index)));
        // And a second into the stage, when the agents set off.
        double after = 0;
        for (int i = 0; i < 60; ++i) {
            const auto start = Clock::now();
            e.Step(kFrame);
            after = std::max(after, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (longest < 0) {
            state.SkipWithError("the stage did not come up");
            return;
        }
        const double worst = std::max(longest, after);
        sum += worst;
        state.SetIterationTime(worst / 1e3);
    }
    state.counters["longestFrameMs"] = sum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StageEntryLongestFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"agentsWaitForWorker"})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
