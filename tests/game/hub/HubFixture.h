// A run booted into the hub from a save, with the avatar standing and free to move; the engine and
// the wall clock are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Boot.h"
#include "content/scenes/HubScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/GUIManager.h"
#include "game/hub/HubJoystick.h"
#include "game/hub/SafeHouseCtrl.h"
#include "game/hud/PlayScreen.h"

namespace hubtest {

inline constexpr const char* kHubSave =
    R"({"user":{"totalLv":3,"name":"Rex","firstRename":true},"tutorialData":{"rewardChestDiamond":true,"rewardChestCoin":true,"upgradeWeapon":true,"firstBackToHome":true}})";

class HubFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    engine::UiQuery ui{engine};
    game::GameManager* gm = nullptr;
    game::EventGlobalManager* evm = nullptr;

    void Start(const std::string& save = kHubSave) {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        if (!save.empty()) engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 1800 && !Ready(); ++i) engine.Step(kFrame);
        ASSERT_TRUE(Ready());
        gm = game::GameManager::Instance();
        evm = game::EventGlobalManager::Instance();
        Seconds(0.5);
    }
    bool Ready() {
        engine::Scene* s = engine.GetActiveScene();
        auto* g = game::GameManager::Existing();
        return s && s->GetName() == "Gameplay" && game::PlayScreen::Instance() && Avatar() && g &&
               g->playerCanMove;
    }
    void Seconds(double s) { engine.StepFrames(static_cast<int>(std::ceil(s * 60 - 1e-4))); }
    game::PlayerController* Avatar() { return game::PlayerController::Instance(); }
    glm::vec3 AvatarAt() { return Avatar()->GetTransform().GetPosition(); }
    float Yaw() { return Avatar()->GetTransform().GetEulerAngles().y; }
    void Stick(glm::vec2 axes, double seconds) {
        game::HubJoystick::Hold(engine, axes);
        Seconds(seconds);
        game::HubJoystick::Release(engine);
    }
    bool Shown(game::UiPanelType type) {
        auto* gui = game::GUIManager::Existing();
        return gui && gui->IsShown(type);
    }
    game::HubStation* Station(const std::string& name) {
        engine::GameObject* go = engine.FindObjectByName(name);
        return go ? go->GetComponent<game::HubStation>() : nullptr;
    }
};

}  // namespace hubtest
