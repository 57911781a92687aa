// A bare run with the shipped configuration and the game manager, a walkable floor, and the pets'
// templates and controller, for stepping one pet by hand.
#pragma once

#include <gtest/gtest.h>

#include "content/config/ConfigLoader.h"
#include "content/config/StageConfig.h"
#include "content/scenes/FighterTemplates.h"
#include "content/scenes/PetTemplates.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/combat/Enemy.h"
#include "game/combat/PetBase.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace pettest {

class PetFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        game::ConfigLoader::EnsureLoaded();
        gm = game::GameManager::Instance();
        std::vector<std::string> errors;
        ASSERT_TRUE(content::PetTemplates::CheckContent(engine, errors)) << errors.front();
        engine.CreateGameObject("Ground")->AddComponent<engine::NavMeshSurface>()->size = {60, 60};
        evm = game::EventGlobalManager::Instance();
        stage = &content::StageConfig::Shipped(engine);
        content::FighterTemplates::EnsureControllers(engine, *stage, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // A living enemy standing at `at`, its death bound.
    game::Enemy* MakeEnemy(double hp, glm::vec3 at) {
        auto* go = engine.Instantiate(content::FighterTemplates::Enemy(stage->enemies.front()));
        go->GetTransform().SetPosition(at);
        auto* enemy = go->GetComponent<game::Enemy>();
        enemy->health->SetHealth(hp);
        enemy->BindDeath();
        return enemy;
    }

    // The species' template at `at`, its components awake and enabled.
    template <class T = game::PetBase>
    T* MakePet(const std::string& name, glm::vec3 at = {}) {
        engine::GameObject* go = engine.Instantiate(content::PetTemplates::Pet(name));
        go->GetTransform().SetPosition(at);
        return go->GetComponent<T>();
    }
    engine::GameObject* Point(glm::vec3 at, const std::string& name = "Point") {
        engine::GameObject* go = engine.CreateGameObject(name);
        go->GetTransform().SetPosition(at);
        return go;
    }
    void Seconds(float s) { engine.StepFrames(static_cast<int>(std::ceil(s * 60 - 1e-4f)), kFrame); }

    engine::Engine engine;
    game::GameManager* gm = nullptr;
    game::EventGlobalManager* evm = nullptr;
    const content::StageConfig* stage = nullptr;
};

}  // namespace pettest
