// A whole run booted from a save and played up to its first gameplay scene, with the play screen
// shown over it; the engine and the wall clock are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/Boot.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/hud/PlayScreen.h"

namespace hudtest {

class HudFixture : public ::testing::Test {
protected:
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    game::GameManager* gm = nullptr;
    game::EventGlobalManager* evm = nullptr;
    engine::UiQuery ui{engine};
    // Every currency change as (real seconds, total after it).
    std::vector<std::pair<double, double>> moneyChanges, gemChanges;

    // Boots from `save` (none: a fresh one) and runs until `scene` is active with the play screen.
    void Start(const std::string& save = {}, const std::string& scene = "Wave1") {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        if (!save.empty()) engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 1800 && !(Scene() == scene && game::PlayScreen::Instance()); ++i)
            engine.Step(1 / 60.f);
        ASSERT_EQ(Scene(), scene);
        ASSERT_NE(game::PlayScreen::Instance(), nullptr);
        gm = game::GameManager::Instance();
        evm = game::EventGlobalManager::Instance();
        auto* recorder = engine.CreateGameObject("Recorder")->AddComponent<Recorder>();
        recorder->fixture = this;
        engine.DontDestroyOnLoad(&recorder->GetGameObject());
        evm->OnMoneyChange.Add(recorder, &Recorder::Money);
        evm->OnGemChange.Add(recorder, &Recorder::Gem);
    }

    // The avatar leaves the fight, so no kill income mixes with what a test watches.
    void StopTheFight() {
        if (auto* avatar = game::CharacterManager::GetCurrentPlayer()) avatar->SetActive(false);
    }

    std::string Scene() {
        engine::Scene* s = engine.GetActiveScene();
        return s ? s->GetName() : "";
    }
    double Now() { return engine.GetTime().unscaledTime; }
    void Seconds(double s) { engine.StepFrames(static_cast<int>(s * 60 + 0.5)); }
    std::string Text(const std::string& name) { return ui.ReadText(name).value_or("<none>"); }
    bool Shown(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        return go && go->ActiveInHierarchy();
    }
    std::optional<game::GameData> Stored() {
        return game::Database::Deserialize(engine.Prefs().GetString(game::Database::Key), 0);
    }
    static std::vector<double> Steps(const std::vector<std::pair<double, double>>& changes, double start) {
        std::vector<double> out;
        for (auto& [t, total] : changes) {
            out.push_back(total - start);
            start = total;
        }
        return out;
    }

private:
    struct Recorder : engine::Component {
        HudFixture* fixture = nullptr;
        void Money(bool) { fixture->moneyChanges.emplace_back(fixture->Now(), fixture->gm->data.user.money); }
        void Gem(bool) { fixture->gemChanges.emplace_back(fixture->Now(), fixture->gm->data.user.gem); }
    };
};

}  // namespace hudtest
