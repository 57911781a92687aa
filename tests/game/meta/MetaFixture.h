// A run booted into the hub with its play screen closed, so a popup under test is alone and
// nothing but the popup credits a claim; the engine and the wall clock are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/Boot.h"
#include "engine/ui/UiQuery.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/hud/PlayScreen.h"
#include "sdk/mediation/MediationSandbox.h"

namespace metatest {

class MetaFixture : public ::testing::Test {
protected:
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    game::GameManager* gm = nullptr;
    game::EventGlobalManager* evm = nullptr;
    engine::UiQuery ui{engine};

    static engine::DateTime At(int y, int mo, int d, int h = 10, int mi = 0, int s = 0) {
        return engine::DateTime::FromCivil({y, mo, d, h, mi, s, 0}, engine::DateTimeKind::Local);
    }

    void Start(const std::string& save = R"({"user":{"firstRename":true,"totalLv":4}})") {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(At(2026, 12, 29));
        engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 1200 && engine.GetActiveScene()->GetName() != "Gameplay"; ++i)
            engine.Step(1 / 60.f);
        for (int i = 0; i < 600 && !game::PlayScreen::Instance(); ++i) engine.Step(1 / 60.f);
        if (auto* hud = game::PlayScreen::Instance()) hud->Close();
        engine.StepFrames(60);  // the sandbox loads its ads
        gm = game::GameManager::Instance();
        evm = game::EventGlobalManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->data.user.lastShowAds = engine::DateTime::MinValue();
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
    // Whether the ad sandbox was asked to show the placement.
    bool AdShown(const std::string& placement) {
        for (auto& call : sdk::MediationSandbox::Of(engine).Calls().Calls())
            if (call.detail.find(placement) != std::string::npos) return true;
        return false;
    }
};

}  // namespace metatest
