// The stage fight with a pet beside the fighter, biting the first wave's enemies: one logic frame at
// 1/60 s, to set beside the same fight without the pet.
#include <benchmark/benchmark.h>

#include "StageFight.h"
#include "content/scenes/PetTemplates.h"
#include "game/combat/PetBase.h"

namespace {

void BM_StageFrame30FightersAndAPet(benchmark::State& state) {
    engine::Engine e;
    bench::StageFight fight = bench::BuildStageFight(e);
    std::vector<std::string> errors;
    content::PetTemplates::CheckContent(e, errors);
    engine::GameObject* go = e.Instantiate(content::PetTemplates::Pet("PetWolft"));
    go->GetTransform().SetPosition({1, 0, -20});
    auto* pet = go->GetComponent<game::PetBase>();
    pet->player = engine::Ref<engine::GameObject>(&fight.fighter->GetGameObject());
    auto* enemy = fight.firstWave->GetGameObject().GetComponentInChildren<game::Enemy>();
    pet->SetTarget(enemy);
    e.StepFrames(60);
    for (auto _ : state) e.Step(1.0f / 60.0f);
    state.counters["bites"] = static_cast<double>(pet->HitsDealt());
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageFrame30FightersAndAPet)->Unit(benchmark::kMicrosecond);

}  // namespace
