// A run with the ad facade, the mediation controller, analytics ready and a sandbox that answers on
// the next frame and keeps full-screen ads up until the test closes them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/save/Database.h"
#include "game/services/AdManager.h"
#include "game/services/GameServices.h"
#include "game/services/MediationManager.h"
#include "game/services/Toast.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/attribution/AttributionSandbox.h"
#include "sdk/mediation/MediationSandbox.h"

struct AdsFixture : ::testing::Test {
    engine::Engine engine;
    sdk::MediationSandbox& sandbox = sdk::MediationSandbox::Of(engine);
    sdk::AnalyticsSandbox& analytics = sdk::AnalyticsSandbox::Of(engine);
    game::AdManager* ads = nullptr;
    game::MediationManager* mediation = nullptr;
    game::RemoteConfigManager* remote = nullptr;
    game::GameManager* gm = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2024, 3, 1, 10, 0, 0}, engine::DateTimeKind::Local));
        sandbox.SetLoadSeconds(0);
        sandbox.SetAdSeconds(-1);
        engine.BeginBatch();
        engine.CreateGameObject("EventGlobalManager")->AddComponent<game::EventGlobalManager>();
        remote = engine.CreateGameObject("RemoteConfigManager")->AddComponent<game::RemoteConfigManager>();
        auto* services = engine.CreateGameObject("GameServices")->AddComponent<game::GameServices>();
        mediation = engine.CreateGameObject("MediationManager")->AddComponent<game::MediationManager>();
        ads = engine.CreateGameObject("AdManager")->AddComponent<game::AdManager>();
        ads->mediation = engine::Ref<game::MediationManager>(mediation);
        gm = engine.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
        engine.EndBatch();
        services->Init();
        engine.StepFrames(1);
    }

    // Starts mediation and lets the first loads answer.
    void StartAds() {
        ads->Init();
        engine.StepFrames(3);
    }

    game::AdManager::Action Mark(const std::string& name) {
        return [this, name] { journal.push_back(name); };
    }

    std::vector<std::string> EventNames() {
        std::vector<std::string> out;
        for (auto& e : analytics.TakeNewEvents()) out.push_back(e.Line());
        return out;
    }

    // Ages the last ad stamp: the clock moves on by `seconds`.
    void Wait(double seconds) { engine.Clock().Advance(seconds); }

    engine::DateTime Now() { return engine.Clock().Now(); }
    engine::DateTime LastShowAds() { return gm->data.user.lastShowAds; }
    // The stamp as the stored save holds it.
    engine::DateTime SavedLastShowAds() {
        auto text = engine.Prefs().GetRaw(game::Database::Key);
        if (!text) return engine::DateTime::MinValue();
        auto data = game::Database::Deserialize(*text, engine.Clock().UtcOffsetMinutes());
        return data ? data->user.lastShowAds : engine::DateTime::MinValue();
    }
};
