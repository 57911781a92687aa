// The heaviest skill frame: a meteor shower over the stage bench's fight of 30 fighters, its
// meteors falling, exploding and hitting; one logic frame at 1/60 s.
#include <benchmark/benchmark.h>

#include "StageFight.h"
#include "content/scenes/SkillTemplates.h"
#include "game/combat/MeteorSpawn.h"
#include "game/combat/SkillCollisionHandle.h"
#include "game/core/utils/PoolHelper.h"

namespace {

void BM_MeteorShowerOverAFullWave(benchmark::State& state) {
    engine::Engine e;
    content::SkillTemplates::SetLayers(e);
    const bench::StageFight fight = bench::BuildStageFight(e);
    game::GameManager::Instance()->data.playerData.damage = 1;
    e.StepFrames(60);
    const glm::vec3 at = fight.firstWave->GetTransform().GetPosition();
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
