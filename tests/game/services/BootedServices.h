// The whole game booted on sandboxes scripted before start-up, with a wall clock that moves only
// when the test moves it, stepped frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Boot.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "sdk/SdkCallLog.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"
#include "sdk/mobileads/MobileAdsSandbox.h"
#include "sdk/notifications/NotificationsSandbox.h"

struct BootedServices : ::testing::Test {
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = false}};
    sdk::MobileAdsSandbox& mobileAds = sdk::MobileAdsSandbox::Of(engine);
    sdk::MediationSandbox& mediation = sdk::MediationSandbox::Of(engine);
    sdk::AnalyticsSandbox& analytics = sdk::AnalyticsSandbox::Of(engine);
    game::GameManager* gm = nullptr;

    static engine::DateTime At(int h, int m, int s) {
        return engine::DateTime::FromCivil({2026, 12, 29, h, m, s, 0}, engine::DateTimeKind::Local);
    }

    void Boot(const std::string& save = "") {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(At(10, 0, 0));
        if (!save.empty()) engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 600 && !engine.FindObjectOfType<game::GameManager>(); ++i) Frame();
        gm = game::GameManager::Existing();
        ASSERT_NE(gm, nullptr);
    }
    void Frame() { engine.Step(1 / 60.f); }
    void RunSeconds(double s) { engine.StepFrames(static_cast<int>(s * 60 + 0.5), 1 / 60.f); }
    // Frames until the active scene is `name`, at most `seconds`; whether it got there.
    bool RunUntilScene(const std::string& name, double seconds = 20) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (engine.GetActiveScene() && engine.GetActiveScene()->GetName() == name) return true;
            Frame();
        }
        return engine.GetActiveScene() && engine.GetActiveScene()->GetName() == name;
    }
    // The calls of one kind, in order.
    static std::vector<sdk::SdkCall> CallsOf(const sdk::SdkCallLog& log, const std::string& call) {
        std::vector<sdk::SdkCall> out;
        for (auto& c : log.Calls())
            if (c.call == call) out.push_back(c);
        return out;
    }
    // The index of the first call of that kind in the log, or -1.
    static int IndexOf(const sdk::SdkCallLog& log, const std::string& call) {
        for (size_t i = 0; i < log.Calls().size(); ++i)
            if (log.Calls()[i].call == call) return static_cast<int>(i);
        return -1;
    }
    std::optional<game::GameData> StoredSave() {
        auto text = engine.Prefs().GetRaw(game::Database::Key);
        if (!text) return std::nullopt;
        return game::Database::Deserialize(*text, engine.Clock().UtcOffsetMinutes());
    }
};
