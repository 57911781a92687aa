// Cost of the tween system: many tweens stepping, creating and killing them, looping sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

// The tweens loop without end, so as many are alive in the last iteration as in the first, however
// long the benchmark library keeps running.
void BM_TweenStepTransforms(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = e.CreateGameObject("Box");
        engine::Tween::Move(go->GetTransform(), {1, 2, 3}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& tweens = e.GetSystem<engine::TweenSystem>();
    // Calling the tween system's own Update instead of the engine's Step keeps the rest of a frame
    // out of the figure.
    for (auto _ : state) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    // An item is one tween stepped once: 50 iterations over 1000 tweens count as 50000.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStepTransforms)->Arg(100)->Arg(1000)->Arg(10000);

void BM_TweenCreateAndKillByTarget(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < n; ++i) objects.push_back(e.CreateGameObject("Button"));
    for (auto _ : state) {
        for (engine::GameObject* go : objects) {
            // The kill comes first, so the objects do not pile up tweens from round to round. A
            // tween of 0.2 s gets a single step of 1/60 s before the next round replaces it.
            engine::Tween::KillTweensOf(go->GetTransform());
            engine::Tween::Scale(go->GetTransform(), 0.95f, 0.2f)
                .SetEase(engine::Ease::OutBack)
                .SetUnscaled();
        }
        e.GetSystem<engine::TweenSystem>().Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenCreateAndKillByTarget)->Arg(100)->Arg(1000);

// One pass of a sequence lasts 0.2 + 0.2 = 0.4 s, about 24 updates of 1/60 s, so most updates only
// step a scale and roughly one in 24 also reaches the callback and starts over.
void BM_TweenLoopingSequences(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    int ticks = 0;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = e.CreateGameObject("Pulse");
        engine::Sequence::Create(e)
            .Append(engine::Tween::Scale(go->GetTransform(), 1.1f, 0.2f))
            .Append(engine::Tween::Scale(go->GetTransform(), 1.0f, 0.2f))
            .AppendCallback([&ticks] { ++ticks; })
            .SetLoops(-1);
    }
    auto& tweens = e.GetSystem<engine::TweenSystem>();
    for (auto _ : state) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenLoopingSequences)->Arg(100)->Arg(1000);

void BM_TweenDelayedCalls(benchmark::State& state) {
    engine::Engine e;
    int fired = 0;
    for (auto _ : state) {
        // With a delay of zero the calls are due at once, so the one Update below has the whole
        // batch to deal with.
        for (int i = 0; i < 100; ++i) engine::Tween::DelayedCall(0.0f, [&fired] { ++fired; });
        e.GetSystem<engine::TweenSystem>().Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenDelayedCalls);

}  // namespace
