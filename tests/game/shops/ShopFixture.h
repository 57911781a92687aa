// The hub booted from a save with its smiths and chests, the engine and the wall clock stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/Boot.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/hud/PlayScreen.h"

namespace shoptest {

class ShopFixture : public ::testing::Test {
protected:
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    game::GameManager* gm = nullptr;
    game::EventGlobalManager* evm = nullptr;
    engine::UiQuery ui{engine};

    // Every record, so nothing of the save is set aside as unreadable; `extra` replaces the skills.
    static std::string Save(const std::string& user, const std::string& weapon = R"({"currentLevel":10})",
                            const std::string& extra = "") {
        // The hub's rename step is done: its popup would stop the hub under every shop.
        return R"({"setting":{},"user":{"firstRename":true,)" + user.substr(1) + R"(,"weapon":)" + weapon +
               R"(,"armor":{},"playerData":{},"petData":{},"tutorialData":{})" +
               (extra.empty() ? R"(,"skillData":{})" : extra) + "}";
    }

    void Start(const std::string& save) {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 1800 && !(Scene() == "Gameplay" && game::PlayScreen::Instance()); ++i)
            engine.Step(1 / 60.f);
        ASSERT_EQ(Scene(), "Gameplay");
        gm = game::GameManager::Instance();
        evm = game::EventGlobalManager::Instance();
        engine.StepFrames(30);
    }

    std::string Scene() {
        engine::Scene* s = engine.GetActiveScene();
        return s ? s->GetName() : "";
    }
    void Seconds(double s) { engine.StepFrames(static_cast<int>(s * 60 + 0.5)); }
    std::string Text(const std::string& name) { return ui.ReadText(name).value_or("<none>"); }
    bool Shown(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        return go && go->ActiveInHierarchy();
    }
    std::optional<game::GameData> Stored() {
        return game::Database::Deserialize(engine.Prefs().GetString(game::Database::Key), 0);
    }
    // The avatar walks into the named station's trigger.
    void Visit(const std::string& station) {
        engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
        engine::GameObject* target = engine.FindObjectByName(station);
        ASSERT_TRUE(avatar && target);
        avatar->GetTransform().SetPosition(target->GetTransform().GetPosition());
    }
};

}  // namespace shoptest
