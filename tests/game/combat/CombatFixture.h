// A run with the shipped configuration, the stage content and the game manager, for fighter tests.
#pragma once

#include <gtest/gtest.h>

#include "content/config/ConfigLoader.h"
#include "content/config/StageConfig.h"
#include "content/scenes/FighterTemplates.h"
#include "game/combat/Boss.h"
#include "game/combat/Enemy.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace combattest {

// Counts what the fighters signal.
struct SignalLog : engine::Component {
    // Kept in order of arrival, so a test can compare the whole sequence as well as count one
    // kind. A gem signal of 17 is stored as "gem:17".
    std::vector<std::string> seen;
    void Kill() { seen.push_back("kill"); }
    void Gem(int amount, glm::vec3) { seen.push_back("gem:" + std::to_string(amount)); }
    void Complete() { seen.push_back("complete"); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), what));
    }
};

class CombatFixture : public ::testing::Test {
protected:
    // The configuration is loaded before the manager and the stage are fetched, and the
    // controllers are prepared before any fighter is instantiated.
    void SetUp() override {
        game::ConfigLoader::EnsureLoaded();
        gm = game::GameManager::Instance();
        stage = &content::StageConfig::Shipped(engine);
        std::vector<std::string> errors;
        content::FighterTemplates::EnsureControllers(engine, *stage, errors);
        // A controller error ends SetUp here, and gtest then skips the test body, so no test runs
        // with a null log.
        ASSERT_TRUE(errors.empty()) << errors.front();
        log = engine.CreateGameObject("log")->AddComponent<SignalLog>();
        auto* evm = game::EventGlobalManager::Instance();
        evm->OnKillEnemy.Add(log, &SignalLog::Kill);
        evm->OnClaimGem3D.Add(log, &SignalLog::Gem);
        evm->OnCompleteLevel.Add(log, &SignalLog::Complete);
    }

    // An enemy standing in the scene, alive, with its death bound.
    game::Enemy* MakeEnemy(double hp, float percentDropGem = 0) {
        auto* go = engine.Instantiate(content::FighterTemplates::Enemy(stage->enemies.front()));
        auto* enemy = go->GetComponent<game::Enemy>();
        // The chance runs from 0 to 100, and the default of 0 keeps gem entries out of the log.
        enemy->SetPercentDropGem(percentDropGem);
        enemy->health->SetHealth(hp);
        enemy->BindDeath();
        return enemy;
    }
    // The component is switched on by hand here, and unlike in MakeEnemy no death is bound.
    game::Boss* MakeBoss(double hp) {
        auto* go = engine.Instantiate(content::FighterTemplates::Boss(stage->bosses.front()));
        auto* boss = go->GetComponent<game::Boss>();
        boss->SetEnabled(true);
        boss->health->SetHealth(hp);
        return boss;
    }

    // gtest builds a new fixture for each test, so each one runs on its own engine. The pointers
    // below stay null until SetUp fills them, and the fixture deletes none of them.
    engine::Engine engine;
    game::GameManager* gm = nullptr;
    const content::StageConfig* stage = nullptr;
    SignalLog* log = nullptr;
};

}  // namespace combattest
