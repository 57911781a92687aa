/*
 * Checks what the game's analytics calls deliver to two sandbox services that record instead of
 * sending. Starting the services begins a dependency check that is answered on a later frame, and
 * until it succeeds events and user properties are discarded. Names get a prefix from the run's
 * settings. Ad revenue takes a separate route to attribution and does not wait for that check.
 */
#include <gtest/gtest.h>

#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/analytics/UserProperties.h"
#include "game/core/framework/QVGameSetting.h"
#include "game/services/GameServices.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/attribution/AttributionSandbox.h"

using namespace game;

namespace {

// Members are initialised in the order declared, so the engine must stay first: the other two are
// obtained from it. Creating the services does not start them; each test calls Init itself, after
// any setup that must come earlier.
struct AnalyticsFixture : ::testing::Test {
    engine::Engine engine;
    sdk::AnalyticsSandbox& sandbox = engine.GetSystem<sdk::AnalyticsSandbox>();
    GameServices* services = engine.CreateGameObject("GameServices")->AddComponent<GameServices>();

    // Turns each event into one line, the name followed by key=value pairs, so a test can compare
    // names, values and order in one step.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto& e : sandbox.TakeNewEvents()) out.push_back(e.Line());
        return out;
    }
};

}  // namespace

// Calls are made both before Init and between Init and the answer, because the two moments could
// be handled differently.
TEST_F(AnalyticsFixture, EventsAndPropertiesBeforeReadinessAreDroppedNotQueued) {
    AnalyticManager::LogEvent(AnalyticEvent::WaveStart, AnalyticParam::level, "1");
    AnalyticManager::SetUserProperties(UserProperties::playTime, "5");
    services->Init();
    EXPECT_FALSE(GameServices::AnalyticsReady()) << "the check answers on a later frame";
    AnalyticManager::LogEvent(AnalyticEvent::Die, AnalyticParam::level, "2");
    engine.StepFrames(1);
    ASSERT_TRUE(GameServices::AnalyticsReady());
    // The extra frames give a queue, if there were one, time to deliver the early calls.
    engine.StepFrames(5);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(sandbox.UserProperties().count("qvRehearsal_PlayTime"), 0u);  // only the start-up's own

    AnalyticManager::LogEvent(AnalyticEvent::Die, AnalyticParam::level, "7");
    AnalyticManager::LogEvent(AnalyticEvent::WinPVP);
    AnalyticManager::SetUserProperties(UserProperties::lastTimeLogin, "61");
    // Only the calls made after readiness appear; an event without parameters is just its prefixed
    // name.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"qvRehearsal_Die level=7", "qvRehearsal_Win_PVP"}));
    EXPECT_EQ(sandbox.UserProperties().at("qvRehearsal_LastTimeLogin"), "61");
}

// The failure has to be set before Init, which starts the check. The reason is logged, and later
// calls leave no event or property behind.
TEST_F(AnalyticsFixture, AFailedDependencyCheckKeepsAnalyticsOffForTheRun) {
    sandbox.SetDependenciesAvailable(false);
    services->Init();
    engine.StepFrames(3);
    EXPECT_FALSE(GameServices::AnalyticsReady());
    EXPECT_TRUE(engine.GetLog().Contains("UnavailableOther"));
    AnalyticManager::LogEvent(AnalyticEvent::BossClear, AnalyticParam::level, "3");
    AnalyticManager::SetUserProperties(UserProperties::gameVersion, "1.0");
    EXPECT_TRUE(sandbox.Events().empty());
    EXPECT_TRUE(sandbox.UserProperties().empty());
}

// The full name is the prefix, an underscore and the event's own name. The parameters mix an
// integer, a string and a double, and come out in the order given, not sorted.
TEST_F(AnalyticsFixture, NamesCarryTheGameSettingPrefixAndParametersKeepTheirOrder) {
    QVGameSetting::ForRun().analyticsEventPrefix = "qvTest";
    services->Init();
    engine.StepFrames(1);
    EXPECT_EQ(AnalyticManager::GetCorrectEventName("Use_Skill"), "qvTest_Use_Skill");
    AnalyticManager::LogEvent(AnalyticEvent::UseSkill,
                              {{"id", int64_t{13}}, {"value", std::string("Good")}, {"x", 0.25}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"qvTest_Use_Skill id=13 value=Good x=0.25"}));
}

TEST_F(AnalyticsFixture, BeforeTheGameManagerExistsNamesUseTheSettingLoadedForTheRun) {
    // What boot reads from the settings files, before the game manager copies it.
    QVGameSetting::ForRun().analyticsEventPrefix = "qvBoot";
    EXPECT_EQ(AnalyticManager::GetCorrectEventName("Die"), "qvBoot_Die");
}

// Init is never called, so analytics stays unready throughout, yet both records arrive.
TEST_F(AnalyticsFixture, RevenueRecordsGoToAttributionWhetherOrNotAnalyticsIsReady) {
    auto& attribution = engine.GetSystem<sdk::AttributionSandbox>();
    ASSERT_FALSE(GameServices::AnalyticsReady());
    sdk::ImpressionData impression{"sandbox", "rewarded_video", "Sandbox", "XSpeed", "US", 0.0125};
    AnalyticManager::SendImpressionRevenue(impression);
    AnalyticManager::SendAppOpenRevenue(0.003);
    // Both entries are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(attribution.Revenues().size(), 2u);
    const auto& r = attribution.Revenues()[0];
    EXPECT_EQ(r.source, sdk::AttributionSdk::SourceMediation);
    EXPECT_DOUBLE_EQ(r.revenue, 0.0125);
    EXPECT_EQ(r.currency, "USD");
    // The impression's first, second and fourth fields become network, unit and placement. The
    // amount is passed on unscaled.
    EXPECT_EQ(r.adRevenueNetwork, "sandbox");
    EXPECT_EQ(r.adRevenueUnit, "rewarded_video");
    EXPECT_EQ(r.adRevenuePlacement, "XSpeed");
    const auto& aoa = attribution.Revenues()[1];
    // App-open revenue carries its own source and a fixed network name, which keeps it apart from
    // the mediated record.
    EXPECT_EQ(aoa.source, sdk::AttributionSdk::SourceMobileAds);
    EXPECT_DOUBLE_EQ(aoa.revenue, 0.003);
    EXPECT_EQ(aoa.adRevenueNetwork, "appopenads");
    EXPECT_TRUE(sandbox.Events().empty());
}
