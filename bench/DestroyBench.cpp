// Cost of the frame that destroys many objects at once, as the end of a wave does: each object has
// a couple of components, half of them update and a quarter are tweened.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/pool/PoolSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

struct Mover : engine::Component {
    void Update() override { GetTransform().localPosition.x += 0.01f; }
};

struct Health : engine::Component {
    int points = 10;
};

// Objects that live on through the frame, so the lists are longer than what dies.
constexpr int kSurvivors = 500;

std::vector<engine::GameObject*> Spawn(engine::Engine& e, int n, engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = e.CreateGameObject("Enemy", parent);
        go->AddComponent<Health>();
        if (i % 2 == 0) go->AddComponent<Mover>();
        if (i % 4 == 0)
            engine::Tween::Scale(go->GetTransform(), 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        out.push_back(go);
    }
    return out;
}

void RunDestroyFrame(benchmark::State& state, bool underOneParent) {
    engine::Engine e;
    // The systems a game scene has, each holding some objects.
    e.GetSystem<engine::TweenSystem>();
    e.GetSystem<engine::PoolSystem>();
    e.GetSystem<engine::AudioMixer>();
    Spawn(e, kSurvivors, nullptr);
    engine::GameObject* parent = underOneParent ? e.CreateGameObject("Wave") : nullptr;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::GameObject*> doomed = Spawn(e, n, parent);
        e.Step(1.0f / 60.0f);  // they start and update once
        for (engine::GameObject* go : doomed) e.Destroy(go);
        state.ResumeTiming();
        e.Step(1.0f / 60.0f);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_DestroyFrame(benchmark::State& state) {
    RunDestroyFrame(state, false);
}
BENCHMARK(BM_DestroyFrame)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_DestroyFrameChildrenOfOneParent(benchmark::State& state) {
    RunDestroyFrame(state, true);
}
BENCHMARK(BM_DestroyFrameChildrenOfOneParent)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
