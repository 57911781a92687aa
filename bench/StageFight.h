// The stage benches' fight: Wave1 with every wave out and engaged at once against the test fighter
// (or, as in play, only the first engaged and the rest waiting for it), the stage's 17 enemies plus
// 12 more on the first wave, none of them able to die.
#pragma once

#include "content/config/ConfigLoader.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/WaveScene.h"
#include "game/combat/ChildWave.h"
#include "game/combat/Enemy.h"
#include "game/combat/StandInFighter.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"
#include "game/core/GameManager.h"

namespace bench {

struct StageFight {
    game::StandInFighter* fighter = nullptr;
    game::Wave* firstWave = nullptr;
};

inline StageFight BuildStageFight(engine::Engine& e, bool everyWave = true) {
    game::ConfigLoader::EnsureLoaded();
    game::GameManager::Instance();
    const auto& stage = content::StageConfig::Shipped(e);
    std::vector<std::string> errors;
    content::FighterTemplates::EnsureControllers(e, stage, errors);
    e.BeginBatch();
    content::BuildWave1(e);
    e.EndBatch();
    StageFight fight;
    fight.fighter = game::StandInFighter::Create(e, {0, 0, -20}, 1e-3, 1e12);
    fight.fighter->logHits = false;
    auto* manager = game::WaveManager::Existing();
    for (auto& w : manager->wave) {
        w->ResetWave();
        if (everyWave || w.Get() == manager->wave.front().Get()) w->AttackPlayer();
    }
    fight.firstWave = manager->wave.front().Get();
    for (int i = 0; i < 12; ++i) {
        auto* go = e.Instantiate(content::FighterTemplates::Enemy(stage.enemies.front()),
                                 &fight.firstWave->childWave.front()->GetGameObject());
        go->GetTransform().localPosition = {static_cast<float>(i % 4) - 1.5f, 0,
                                            2.0f + static_cast<float>(i / 4)};
        go->GetComponent<game::Enemy>()->SetTarget(fight.fighter);
    }
    for (auto* enemy : e.FindObjectsOfType<game::Enemy>()) enemy->health->SetHealth(1e12);
    return fight;
}

}  // namespace bench
