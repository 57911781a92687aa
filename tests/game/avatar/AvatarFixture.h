// A booted run with a given save, stepped by hand until the avatar stands in a stage (or the hub).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "game/combat/Player.h"
#include "game/combat/WaveManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/UIPanel.h"
#include "sdk/mediation/MediationSandbox.h"

namespace avatartest {

class AvatarFixture : public hubtest::HubFixture {
protected:
    // Boots with `save` (a GameData text, or empty for a fresh save) and runs until scene `scene`
    // is active with its avatar spawned and able to move.
    void Boot(const std::string& save, const std::string& scene, bool settle = true) {
        ASSERT_NO_FATAL_FAILURE(HubFixture::Boot(save));
        ASSERT_TRUE(
            RunUntil([&] { return SceneIs(scene) && game::CharacterManager::GetCurrentPlayer(); }, 60));
        gm = game::GameManager::Instance();
        if (settle) Seconds(1.1f);  // out of the gate
        Events();
    }
    // From the hub into the current map's stage, as the gate's load does.
    void ToStage() {
        const auto index = static_cast<game::SceneIndex>(gm->GetCurrentLevel());
        game::LoadingManager::Instance()->LoadScene(index, [] { game::PlayScreen::Show(); });
        const std::string name = engine.SceneNameOf(static_cast<int>(index));
        ASSERT_TRUE(RunUntil([&] { return SceneIs(name) && Avatar(); }, 30));
        Seconds(1.1f);
        Events();
    }

    game::Player* Avatar() const {
        engine::GameObject* go = game::CharacterManager::GetCurrentPlayer();
        return go ? go->GetComponent<game::Player>() : nullptr;
    }
    bool Logged(const std::string& line) {
        for (auto& l : engine.GetLog().TakeNew())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Panels() const {
        std::vector<std::string> names;
        if (auto* gui = game::GUIManager::Existing())
            for (game::UIPanel* p : gui->ShownPanels()) names.push_back(game::ToString(p->GetId()));
        return names;
    }
    bool Shown(const std::string& panel) const {
        auto p = Panels();
        return std::find(p.begin(), p.end(), panel) != p.end();
    }
    size_t MediationCalls(const std::string& call, const std::string& detail) {
        size_t n = 0;
        for (auto& c : engine.GetSystem<sdk::MediationSandbox>().Calls().Calls())
            if (c.call == call && c.detail == detail) ++n;
        return n;
    }
    int Loads() const { return game::LoadingManager::Instance()->LoadsStarted(); }
    // Kills the avatar and runs its death animation to its end.
    void KillAvatar() {
        game::Player* p = Avatar();
        ASSERT_NE(p, nullptr);
        p->health->TakeDamage(1e9, false, true);
        Seconds(1.2f);
    }
};

}  // namespace avatartest
