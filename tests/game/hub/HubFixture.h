// A run booted into the hub from a save, with the avatar standing and free to move; the engine and
// the wall clock are stepped by hand. Fixtures that wait for another point of the run boot through
// it too and keep its look-ups.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/SdkCommands.h"
#include "content/scenes/HubScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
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
        ASSERT_NO_FATAL_FAILURE(Boot(save));
        ASSERT_TRUE(RunUntil([this] { return Ready(); }, 30));
        TakeManagers();
        Seconds(0.5);
    }
    // The run booted from `save` (none: a fresh one) at `clock` local time, in a zone at UTC.
    void Boot(const std::string& save, engine::CivilTime clock = {2026, 12, 29, 10, 0, 0, 0}) {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(engine::DateTime::FromCivil(clock, engine::DateTimeKind::Local));
        if (!save.empty()) engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
    }
    // Steps frames until `done` holds, for `seconds` at most; whether it came to hold.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }
    void TakeManagers() {
        gm = game::GameManager::Instance();
        evm = game::EventGlobalManager::Instance();
    }
    bool Ready() {
        auto* g = game::GameManager::Existing();
        return Scene() == "Gameplay" && game::PlayScreen::Instance() && Avatar() && g && g->playerCanMove;
    }
    void Seconds(double s) { engine.StepFrames(static_cast<int>(std::ceil(s * 60 - 1e-4))); }
    std::string Scene() const {
        engine::Scene* s = engine.GetActiveScene();
        return s ? s->GetName() : "";
    }
    bool SceneIs(const std::string& name) const { return Scene() == name; }
    std::string Text(const std::string& name) { return ui.ReadText(name).value_or("<none>"); }
    bool Shown(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        return go && go->ActiveInHierarchy();
    }
    std::optional<game::GameData> Stored() {
        return game::Database::Deserialize(engine.Prefs().GetString(game::Database::Key), 0);
    }
    // The analytics lines logged since the last call.
    std::vector<std::string> Events() { return content::TakeAnalyticsEventLines(engine); }
    static bool Has(const std::vector<std::string>& lines, const std::string& what) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(what) != std::string::npos; });
    }
    // Sets what the SDK stand-ins do, as the runner's "sdk WHAT OUTCOME".
    void Sdk(const std::string& what, const std::string& outcome) {
        std::string error;
        ASSERT_TRUE(content::RunSdkCommand(engine, {"sdk", what, outcome}, error)) << error;
    }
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
