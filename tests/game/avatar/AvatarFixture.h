// A booted run with a given save, stepped by hand until the avatar stands in a stage (or the hub).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/SdkCommands.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/Player.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"
#include "game/hud/PlayScreen.h"
#include "sdk/mediation/MediationSandbox.h"

namespace avatartest {

class AvatarFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Boots with `save` (a GameData text, or empty for a fresh save) and runs until scene `scene`
    // is active with its avatar spawned and able to move.
    void Boot(const std::string& save, const std::string& scene, bool settle = true) {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        if (!save.empty()) engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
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

    bool SceneIs(const std::string& name) const {
        engine::Scene* s = engine.GetActiveScene();
        return s && s->GetName() == name;
    }
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }
    void Seconds(float s) { engine.StepFrames(static_cast<int>(std::ceil(s * 60 - 1e-4f)), kFrame); }

    game::Player* Avatar() const {
        engine::GameObject* go = game::CharacterManager::GetCurrentPlayer();
        return go ? go->GetComponent<game::Player>() : nullptr;
    }
    std::vector<std::string> Events() { return content::TakeAnalyticsEventLines(engine); }
    static bool Has(const std::vector<std::string>& lines, const std::string& what) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(what) != std::string::npos; });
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
    void Sdk(const std::string& what, const std::string& outcome) {
        std::string error;
        ASSERT_TRUE(content::RunSdkCommand(engine, {"sdk", what, outcome}, error)) << error;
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

    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    game::GameManager* gm = nullptr;
    engine::UiQuery ui{engine};
};

}  // namespace avatartest
