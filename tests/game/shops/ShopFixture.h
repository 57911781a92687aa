// The hub booted from a save with its smiths and chests, the engine and the wall clock stepped by hand.
#pragma once

#include <string>

#include "../hub/HubFixture.h"

namespace shoptest {

class ShopFixture : public hubtest::HubFixture {
protected:
    // Every record, so nothing of the save is set aside as unreadable; `extra` replaces the skills.
    static std::string Save(const std::string& user, const std::string& weapon = R"({"currentLevel":10})",
                            const std::string& extra = "") {
        // The hub's rename step is done: its popup would stop the hub under every shop.
        return R"({"setting":{},"user":{"firstRename":true,)" + user.substr(1) + R"(,"weapon":)" + weapon +
               R"(,"armor":{},"playerData":{},"petData":{},"tutorialData":{})" +
               (extra.empty() ? R"(,"skillData":{})" : extra) + "}";
    }

    void Start(const std::string& save) {
        ASSERT_NO_FATAL_FAILURE(Boot(save));
        RunUntil([this] { return Scene() == "Gameplay" && game::PlayScreen::Instance(); }, 30);
        ASSERT_EQ(Scene(), "Gameplay");
        TakeManagers();
        engine.StepFrames(30);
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
