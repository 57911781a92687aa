// Cost of building a hub-sized navigation mesh and of one navigation step with a crowd walking.
#include <benchmark/benchmark.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshWorld.h"

namespace {

void BuildHub(engine::Engine& e, int obstacles) {
    auto* g = e.CreateGameObject("ground");
    g->AddComponent<engine::NavMeshSurface>()->size = {60, 60};
    for (int i = 0; i < obstacles; ++i) {
        auto* o = e.CreateGameObject("station");
        o->GetTransform().SetPosition({-24.0f + (i % 6) * 9.0f, 0.5f, -24.0f + (i / 6) * 9.0f});
        o->AddComponent<engine::NavMeshObstacle>()->size = {3, 1, 3};
    }
}

// n agents on a grid from the hub's corner, 1.5 m apart, sixteen to a row.
std::vector<engine::NavMeshAgent*> AddAgents(engine::Engine& e, int n) {
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < n; ++i) {
        auto* go = e.CreateGameObject("walker");
        go->GetTransform().SetPosition(
            {-28.0f + static_cast<float>(i % 16) * 1.5f, 0, -28.0f + static_cast<float>(i / 16) * 1.5f});
        agents.push_back(go->AddComponent<engine::NavMeshAgent>());
    }
    return agents;
}

void BM_BuildNavMesh(benchmark::State& state) {
    engine::Engine e;
    BuildHub(e, static_cast<int>(state.range(0)));
    auto& world = e.GetSystem<engine::NavMeshWorld>();
    for (auto _ : state) {
        world.MarkDirty();
        benchmark::DoNotOptimize(world.EnsureBuilt());
    }
}
BENCHMARK(BM_BuildNavMesh)->Arg(0)->Arg(12)->Arg(36)->Unit(benchmark::kMillisecond);

// The same work every run: a fixed number of frames, and every agent sent across the hub again
// every second on a fixed pattern, arrived or not, so the figure compares between runs.
void BM_CrowdStep(benchmark::State& state) {
    engine::Engine e;
    BuildHub(e, 12);
    std::vector<engine::NavMeshAgent*> agents = AddAgents(e, static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0)
            for (size_t i = 0; i < agents.size(); ++i) {
                const int k = frame / 60 + static_cast<int>(i);
                agents[i]->SetDestination({k % 2 ? 26.0f : -26.0f, 0, -26.0f + static_cast<float>(k % 50)});
            }
        e.Step(1.0f / 60.0f);
        ++frame;
    }
}
BENCHMARK(BM_CrowdStep)->Arg(8)->Arg(32)->Arg(64)->Arg(256)->Iterations(600)->Unit(benchmark::kMicrosecond);

// A stage's crowd: one agent in four walks back and forth through the others, which sleep in their
// groups as waiting waves do.
void BM_CrowdStepAmongSleepers(benchmark::State& state) {
    engine::Engine e;
    BuildHub(e, 12);
    std::vector<engine::NavMeshAgent*> walkers;
    const auto agents = AddAgents(e, static_cast<int>(state.range(0)));
    for (size_t i = 0; i < agents.size(); ++i) {
        if (i % 4 == 0)
            walkers.push_back(agents[i]);
        else
            agents[i]->SetAsleep(true);
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0)
            for (size_t i = 0; i < walkers.size(); ++i) {
                const int k = frame / 120 + static_cast<int>(i);
                walkers[i]->SetDestination(
                    {-28.0f + static_cast<float>(k % 16) * 1.5f, 0, k % 2 ? 26.0f : -26.0f});
            }
        e.Step(1.0f / 60.0f);
        ++frame;
    }
}
BENCHMARK(BM_CrowdStepAmongSleepers)->Arg(64)->Arg(256)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
