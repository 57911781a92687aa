#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/framework/QVGameSetting.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameServices.h"
#include "game/services/MediationManager.h"
#include "game/services/MobileAdsManager.h"
#include "game/services/ServiceFeatures.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/attribution/AttributionSandbox.h"
#include "sdk/mediation/MediationSandbox.h"

using namespace game;

namespace {

// The services' managers of scene 1 on a sandbox that answers on the next frame.
struct Startup : ::testing::Test {
    engine::Engine engine;
    sdk::AnalyticsSandbox& analytics = sdk::AnalyticsSandbox::Of(engine);
    GameServices* services = nullptr;
    RemoteConfigManager* remote = nullptr;

    void SetUp() override {
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0}, engine::DateTimeKind::Local));
        RegisterServiceFeatures();
        remote = engine.CreateGameObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        services = engine.CreateGameObject("GameServices")->AddComponent<GameServices>();
    }
    void Start() {
        services->Init();
        engine.StepFrames(8);
    }
};

TEST_F(Startup, ASuccessfulCheckMarksAnalyticsReadyAndStartsEverythingBehindIt) {
    QVGameSetting::ForRun().attributionAppToken = "tok-secret-7f3a";
    Start();
    EXPECT_TRUE(analytics.TokenRegistrationOnInit());
    EXPECT_TRUE(GameServices::AnalyticsReady());
    EXPECT_EQ(analytics.UserProperties().at("qvRehearsal_LastTimeLogin"), "363");  // 29 December
    EXPECT_EQ(analytics.UserProperties().at("qvRehearsal_AppVersion"), "1.0");
    EXPECT_DOUBLE_EQ(analytics.SessionTimeout(), 1800);
    EXPECT_EQ(GameServices::Static().messagingToken, "sandbox-token-0001");
    EXPECT_EQ(QuorvaneSdk::AnalyticsRevenueAds::Static().analyticsInstanceId, "sandbox-instance-0001");
    EXPECT_EQ(analytics.RemoteFetchCount(), 1u);
    EXPECT_TRUE(remote->isReady);
    EXPECT_TRUE(
        engine.GetLog().Contains("Remote data loaded and ready (last fetch time 2026-12-29 10:00:00)."));

    auto& attribution = sdk::AttributionSandbox::Of(engine);
    EXPECT_TRUE(attribution.Started());
    ASSERT_EQ(attribution.Calls().Calls().size(), 1u);
    EXPECT_EQ(attribution.Calls().Calls()[0].detail, "token ***********7f3a");
    EXPECT_FALSE(engine.GetLog().Contains("tok-secret"));
}

TEST_F(Startup, TheDefaultsAreRegisteredInTheirOrderWithTheFieldValues) {
    Start();
    std::vector<std::string> got;
    for (auto& d : analytics.RemoteDefaults()) got.push_back(d.key + "=" + d.Text());
    EXPECT_EQ(got, (std::vector<std::string>{
                       "min_value_revenue=0.10000000149011612", "config_max_day_send_revenue=1",
                       "AdsEnabled=true", "GDPR=true", "InterCooldown=60", "AfkCooldown=30",
                       "CappingPowerUpCooldown=90", "AppOpenAds=true", "AppResumeAds=true",
                       "WaterfallTierCount=3", "TestFillAOA=false", "TryGetAOATime=-1"}));
}

TEST_F(Startup, AFailedCheckSendsNothingAndNeverFetches) {
    analytics.SetDependenciesAvailable(false);
    Start();
    EXPECT_FALSE(GameServices::AnalyticsReady());
    EXPECT_TRUE(analytics.UserProperties().empty());
    EXPECT_EQ(analytics.RemoteFetchCount(), 0u);
    EXPECT_FALSE(remote->isReady);
    AnalyticManager::LogEvent("Wave_Start");
    EXPECT_TRUE(analytics.Events().empty());
    EXPECT_TRUE(GameManager::EnableAds());  // the defaults stay in force
    EXPECT_FLOAT_EQ(remote->interCooldown, 60);
}

TEST_F(Startup, ServerValuesAreReadBackIntoTheManagersAndUnreadableOnesKeepTheirDefault) {
    struct Value {
        const char* key;
        const char* text;
    } served[] = {{"InterCooldown", "45"},
                  {"AfkCooldown", "abc"},
                  {"CappingPowerUpCooldown", "120.5"},
                  {"AppOpenAds", "false"},
                  {"AppResumeAds", "false"},
                  {"AdsEnabled", "false"},
                  {"TryGetAOATime", "5"},
                  {"GDPR", "false"},
                  {"config_max_day_send_revenue", "99999999999"},
                  {"min_value_revenue", "0.5"}};
    for (auto& v : served) analytics.SetServerRemoteValue(v.key, v.text);
    Start();
    EXPECT_FLOAT_EQ(remote->interCooldown, 45);
    EXPECT_FLOAT_EQ(remote->afkCooldown, 30);
    EXPECT_FLOAT_EQ(remote->cappingPowerup, 120.5f);
    EXPECT_FALSE(AppOpenAdManager::Static().shouldShowOpenAds);
    EXPECT_FALSE(AppOpenAdManager::Static().shouldShowResumeAds);
    EXPECT_FALSE(remote->shouldShowAds);
    EXPECT_FALSE(GameManager::EnableRewardAds());
    EXPECT_EQ(AppOpenAdManager::Static().tryGetAoaTime, 5);
    EXPECT_FALSE(MobileAdsManager::Static().enableGdpr);
    EXPECT_EQ(remote->configMaxDaySendRevenue, 2147483647);
    EXPECT_FLOAT_EQ(remote->minValueRevenue, 0.5f);
}

TEST_F(Startup, AFailedFetchLeavesTheDefaultsInForceAndSaysNothingOfFreshData) {
    analytics.SetServerRemoteValue("InterCooldown", "5");
    analytics.SetRemoteFetchFails(true);
    Start();
    EXPECT_TRUE(remote->isReady);
    EXPECT_FLOAT_EQ(remote->interCooldown, 60);
    EXPECT_TRUE(AppOpenAdManager::Static().shouldShowOpenAds);
    EXPECT_FALSE(engine.GetLog().Contains("Remote data loaded"));
}

TEST(Revenue, AnImpressionIsReportedBeforeAnalyticsIsReadyWithItsParametersInOrder) {
    engine::Engine engine;
    auto& sandbox = sdk::MediationSandbox::Of(engine);
    auto& analytics = sdk::AnalyticsSandbox::Of(engine);
    sandbox.SetLoadSeconds(0);
    sandbox.SetAdSeconds(-1);
    auto* mediation = engine.CreateGameObject("MediationManager")->AddComponent<MediationManager>();
    mediation->Init();
    engine.StepFrames(3);
    ASSERT_FALSE(GameServices::AnalyticsReady());
    analytics.TakeNewEvents();
    auto& attribution = sdk::AttributionSandbox::Of(engine);
    const size_t records = attribution.Revenues().size();
    sandbox.SetImpression("sandbox", 0.002);
    sandbox.ShowInterstitial("Keepgoing");
    engine.StepFrames(2);
    std::vector<std::string> lines;
    for (auto& e : analytics.TakeNewEvents()) lines.push_back(e.Line());
    EXPECT_EQ(lines, (std::vector<std::string>{"ad_impression_qvm ad_platform=QvMediation ad_source=sandbox "
                                               "ad_unit_name=interstitial currency=USD value=0.002 "
                                               "placement=Keepgoing country_code=US ad_format=Sandbox"}));
    ASSERT_EQ(attribution.Revenues().size(), records + 1);
    EXPECT_DOUBLE_EQ(attribution.Revenues().back().revenue, 0.002);
    EXPECT_EQ(attribution.Revenues().back().currency, "USD");
}

}  // namespace
