/*
 * Checks the hooks through which higher layers join the GameManager's start. One test registers
 * them all and records their order, holding back the consent answer to show that ads and gameplay
 * wait for it. The others start the manager without hooks, and show that registrations end with
 * the engine they were made under.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameServices.h"
#include "game/services/PushNotificationManager.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(GameManagerFeatures, TheStartRunsWhatTheLayersAboveRegisteredAndGameplayWaitsForConsent) {
    engine::Engine engine;
    engine.RegisterScene(5, "Wave1", [](engine::Engine& e) { e.CreateGameObject("Ground"); });
    std::vector<std::string> steps;
    std::function<void()> answerConsent;
    GameManagerFeatures& f = GameManager::Features();
    f.afterLoad = [&](GameManager& gm) {
        // Records whether the save is already in place, with its first total level of 1, and the
        // start not yet finished.
        steps.push_back(gm.data.user.totalLv == 1 && !gm.gameInited ? "afterLoad" : "afterLoad too late");
    };
    f.startServices = [&] { steps.push_back("services"); };
    f.consentStep = [&](std::function<void()> done) {
        steps.push_back("consent");
        answerConsent = std::move(done);
    };
    f.startAds = [&] { steps.push_back("ads"); };
    f.gameplayLoaded = [&] { steps.push_back("gameplay"); };

    // The hooks are set before this call because it creates the manager and begins the start.
    GameManager::Instance();
    engine.StepFrames(120, kFrame);
    EXPECT_EQ(steps, (std::vector<std::string>{"afterLoad", "services", "consent"}));
    EXPECT_NE(engine.GetActiveScene()->GetName(), "Wave1") << "no gameplay before the consent answer";

    // Calling an empty std::function would throw, so a consent step that never ran ends the test
    // here.
    ASSERT_TRUE(answerConsent);
    answerConsent();
    for (int i = 0; i < 600 && steps.back() != "gameplay"; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.GetActiveScene()->GetName(), "Wave1");
    EXPECT_EQ(steps, (std::vector<std::string>{"afterLoad", "services", "consent", "ads", "gameplay"}));
}

TEST(GameManagerFeatures, TheCoreAloneStartsNoServiceAndLoadsNoScene) {
    engine::Engine engine;
    engine.RegisterScene(5, "Wave1", [](engine::Engine& e) { e.CreateGameObject("Ground"); });
    auto* gm = GameManager::Instance();
    // Five seconds of frames, enough for the start to finish without any hook.
    engine.StepFrames(300, kFrame);
    EXPECT_TRUE(gm->gameInited);
    EXPECT_EQ(engine.FindObjectOfType<AdManager>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<GameServices>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<PushNotificationManager>(), nullptr);
    EXPECT_NE(engine.GetActiveScene()->GetName(), "Wave1");
    gm->data.user.lastTimeLogOut = engine.Clock().Now().AddSeconds(-3600);
    gm->CheckShowOffline();  // earned, but no popup is registered: nothing happens
    EXPECT_EQ(engine.FindObjectOfType<PushNotificationManager>(), nullptr);
}

TEST(GameManagerFeatures, RegistrationsBelongToTheirRun) {
    {
        engine::Engine first;
        // This hook goes away with `first` at the end of the block. If it outlived that engine,
        // starting the second manager would run it and fail.
        GameManager::Features().startServices = [] { FAIL() << "a registration of another run ran"; };
    }
    engine::Engine second;
    EXPECT_FALSE(GameManager::Features().startServices);
    GameManager::Instance();
    second.StepFrames(3, kFrame);
}

}  // namespace
