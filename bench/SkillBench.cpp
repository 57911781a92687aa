// The heaviest skill frame: a meteor shower over a full wave of 30 fighters, its meteors falling,
// exploding and hitting; one logic frame at 1/60 s.
#include <benchmark/benchmark.h>

#include "content/config/ConfigLoader.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/SkillTemplates.h"
#include "content/scenes/WaveScene.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/Enemy.h"
#include "game/combat/MeteorSpawn.h"
#include "game/combat/SkillCollisionHandle.h"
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
    auto* floor = e.CreateGameObject("Ground")->AddComponent<engine::BoxCollider>();
    floor->size = {200, 1, 200};
    floor->center = {0, -0.5f, 0};
    for (int i = 0; i < 30; ++i) {
        auto* go = e.Instantiate(content::FighterTemplates::Enemy(stage.enemies.front()));
        go->GetTransform().SetPosition(
            {static_cast<float>(i % 6) - 2.5f, 0, static_cast<float>(i / 6) - 2.0f});
        go->GetComponent<game::Enemy>()->health->SetHealth(1e12);
    }
    const engine::Template shower = content::SkillTemplates::Effect("SkillMeteorSpawn");
    float sinceCast = 1e9f;
    for (auto _ : state) {
        // A new shower as each one runs out, so meteors keep falling.
        if (sinceCast > 3.0f) {
            game::PoolHelper::Spawn(shower, {0, 0, 0}, glm::quat(1, 0, 0, 0));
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
