// A stage mid-fight: 30 fighters with their animators, hit colliders and the wave triggers, walking
// on the navigation crowd; one logic frame at 1/60 s.
#include <benchmark/benchmark.h>

#include "content/config/ConfigLoader.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/WaveScene.h"
#include "game/combat/ChildWave.h"
#include "game/combat/Enemy.h"
#include "game/combat/StandInFighter.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"
#include "game/core/GameManager.h"

namespace {

void BM_StageFrame30Fighters(benchmark::State& state) {
    engine::Engine e;
    game::ConfigLoader::EnsureLoaded();
    game::GameManager::Instance();
    const auto& stage = content::StageConfig::Shipped(e);
    std::vector<std::string> errors;
    content::FighterTemplates::EnsureControllers(e, stage, errors);
    e.BeginBatch();
    content::BuildWave1(e);
    e.EndBatch();
    auto* fighter = game::StandInFighter::Create(e, {0, 0, -20}, 1e-3, 1e12);
    fighter->logHits = false;
    // Every wave out and engaged at once: the 17 enemies of the stage plus 12 more on the first wave.
    auto* manager = game::WaveManager::Existing();
    for (auto& w : manager->wave) {
        w->ResetWave();
        w->AttackPlayer();
    }
    auto* first = manager->wave.front().Get();
    for (int i = 0; i < 12; ++i) {
        auto* go = e.Instantiate(content::FighterTemplates::Enemy(stage.enemies.front()),
                                 &first->childWave.front()->GetGameObject());
        go->GetTransform().localPosition = {static_cast<float>(i % 4) - 1.5f, 0,
                                            2.0f + static_cast<float>(i / 4)};
        auto* enemy = go->GetComponent<game::Enemy>();
        enemy->health->SetHealth(1e12);
        enemy->SetTarget(fighter);
    }
    e.StepFrames(60);
    for (auto _ : state) e.Step(1.0f / 60.0f);
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageFrame30Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace
