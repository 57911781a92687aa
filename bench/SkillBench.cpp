// The heaviest skill frame: a meteor shower over the stage bench's fight of 30 fighters, its
// meteors falling, exploding and hitting; one logic frame at 1/60 s.
#include <benchmark/benchmark.h>

#include "content/config/ConfigLoader.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/SkillTemplates.h"
#include "content/scenes/WaveScene.h"
#include "game/combat/ChildWave.h"
#include "game/combat/Enemy.h"
#include "game/combat/MeteorSpawn.h"
#include "game/combat/SkillCollisionHandle.h"
#include "game/combat/StandInFighter.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"
#include "game/core/GameManager.h"
#include "game/core/utils/PoolHelper.h"

namespace {

void BM_MeteorShowerOverAFullWave(benchmark::State& state) {
    engine::Engine e;
    game::ConfigLoader::EnsureLoaded();
    game::GameManager::Instance()->data.playerData.damage = 1;
    const auto& stage = content::StageConfig::Shipped(e);
    std::vector<std::string> errors;
    content::FighterTemplates::EnsureControllers(e, stage, errors);
    content::SkillTemplates::SetLayers(e);
    e.BeginBatch();
    content::BuildWave1(e);
    e.EndBatch();
    auto* fighter = game::StandInFighter::Create(e, {0, 0, -20}, 1e-3, 1e12);
    fighter->logHits = false;
    // Every wave out and engaged, as the stage bench has it, with 12 more enemies on the first wave.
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
    // The meteors hit without killing, so the fight keeps all 30.
    for (auto* enemy : e.FindObjectsOfType<game::Enemy>()) enemy->health->SetHealth(1e12);
    e.StepFrames(60);
    const glm::vec3 at = first->GetTransform().GetPosition();
    const engine::Template shower = content::SkillTemplates::Effect("SkillMeteorSpawn");
    float sinceCast = 1e9f;
    for (auto _ : state) {
        // A new shower as each one runs out, so meteors keep falling.
        if (sinceCast > 3.0f) {
            game::PoolHelper::Spawn(shower, at, glm::quat(1, 0, 0, 0));
            sinceCast = 0;
        }
        e.Step(1.0f / 60.0f);
        sinceCast += 1.0f / 60.0f;
    }
    state.counters["meteorsAlive"] =
        static_cast<double>(e.FindObjectsOfType<game::SkillCollisionHandle>().size());
}
BENCHMARK(BM_MeteorShowerOverAFullWave)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
