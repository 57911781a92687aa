/*
 * Drives the app-open ad manager against the mobile-ads sandbox in two settings: the whole booted
 * game, where the first-open ad has to be settled before the first stage loads, and a bare engine
 * holding just the manager, where a loaded ad waits for a return from the background. In the
 * booted tests, outcomes and remote values are set before Boot, because the ad is requested during
 * start-up. The tests step frames and then read the sandbox's call log, the engine log and the
 * manager's static flags.
 */
#include <gtest/gtest.h>

#include "BootedServices.h"
#include "game/core/framework/QVDebug.h"
#include "game/services/AppOpenAdManager.h"
#include "sdk/attribution/AttributionSandbox.h"

using namespace game;

namespace {

struct FirstOpen : BootedServices {};

TEST_F(FirstOpen, NoFillMakesFourRequestsASecondApartThenReleasesTheLoadingBar) {
    mobileAds.SetAppOpenOutcome(sdk::AppOpenOutcome::NoFill);
    mobileAds.SetLoadSeconds(0);
    Boot();
    double wave1At = -1;
    // The search is capped at 20 * 60 = 1200 frames, twenty seconds of game time. If Wave1 never
    // becomes active, wave1At stays -1 and the assertion below fails.
    for (int i = 0; i < 20 * 60 && wave1At < 0; ++i) {
        Frame();
        if (engine.GetActiveScene()->GetName() == "Wave1") wave1At = engine.GetTime().time;
    }
    ASSERT_GE(wave1At, 0);
    auto requests = CallsOf(mobileAds.Calls(), "LoadAppOpenAd");
    // At least four requests are required before the loop below may index up to requests[3]; the
    // exact count is a separate check that does not stop the test.
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests.size(), 4u) << "no later retries while TryGetAOATime is off";
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(requests[i].gameTime - requests[i - 1].gameTime, 1.0, 0.05) << i;
    EXPECT_TRUE(engine.GetLog().Contains("Failed to load Aoa. (reason: No fill.)"));
    EXPECT_TRUE(AppOpenAdManager::Static().showedFirstOpenAd);
    // The first stage waited for the last answer, and no longer than the loader's six seconds.
    EXPECT_GT(wave1At, requests[3].gameTime);
    EXPECT_LE(wave1At - requests[0].gameTime, 6.0);
}

TEST_F(FirstOpen, AFilledFirstOpenAdIsShownOnceAndTheFirstStageLoadsUnderIt) {
    mobileAds.SetLoadSeconds(0);
    Boot();
    ASSERT_TRUE(RunUntilScene("Wave1"));
    EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "ShowAppOpenAd"), 1u);
    EXPECT_TRUE(AppOpenAdManager::Static().showedFirstOpenAd);
    if (game::QVDebug::kWritesDebugLines) {
        EXPECT_TRUE(engine.GetLog().Contains("Request AOA - Id: "));
    }
}

TEST_F(FirstOpen, WithAppOpenAdsSwitchedOffTheAdIsLoadedButNotShownAndNothingWaitsForIt) {
    analytics.SetServerRemoteValue("AppOpenAds", "false");  // read back before the ad loads
    Boot();
    // The 5.5 s limit lies below the loader's six seconds, so arriving in time shows that the
    // loading bar did not sit out the full wait.
    ASSERT_TRUE(RunUntilScene("Wave1", 5.5));
    EXPECT_FALSE(AppOpenAdManager::Static().shouldShowOpenAds);
    EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "LoadAppOpenAd"), 1u);
    EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "ShowAppOpenAd"), 0u);
    EXPECT_FALSE(AppOpenAdManager::Static().showedFirstOpenAd);
}

// An app-open manager listening to the app's state, with a loaded ad that is not the first open's.
struct ResumeAds : ::testing::Test {
    engine::Engine engine;
    // Members initialise in declaration order, and this one is obtained from the engine, so the
    // engine has to stay declared above it.
    sdk::MobileAdsSandbox& sandbox = sdk::MobileAdsSandbox::Of(engine);
    AppOpenAdManager* aoa = nullptr;

    void SetUp() override {
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0}, engine::DateTimeKind::Local));
        sandbox.SetLoadSeconds(0);
        // A negative length keeps a shown ad on screen until the test closes it.
        sandbox.SetAdSeconds(-1);
        aoa = engine.CreateGameObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        // Set before the request, so that the ad loaded below is held for the next return to the
        // foreground and not shown as the first open's.
        AppOpenAdManager::Static().showedFirstOpenAd = true;
        aoa->Init();
        aoa->StartRequestAoa();
        engine.StepFrames(2);
    }
    void ComeBack() {
        engine.EnterBackground();
        engine.ReturnToForeground();
        engine.StepFrames(2);
    }
    size_t Shows() { return sandbox.Calls().CountOf("mobileads", "ShowAppOpenAd"); }
    size_t Loads() { return sandbox.Calls().CountOf("mobileads", "LoadAppOpenAd"); }
};

TEST_F(ResumeAds, AnAdIsFreshForJustUnderFourHours) {
    ASSERT_TRUE(aoa->IsAdAvailable());
    // 3 * 3600 + 59 * 60 = 14,340 s, one minute short of the four-hour limit, so the ad from SetUp
    // is still shown.
    engine.Clock().Advance(3 * 3600 + 59 * 60);
    ComeBack();
    EXPECT_EQ(Shows(), 1u);
    if (game::QVDebug::kWritesDebugLines) {
        EXPECT_TRUE(engine.GetLog().Contains("App State is Foreground"));
    }
    sandbox.CloseAppOpenAd();
    engine.StepFrames(3);  // closed: a new one is requested and loaded
    EXPECT_EQ(Loads(), 2u);
    // The age is counted from the load of the replacement ad, not from that of the first one:
    // 14,400 s later the replacement has gone stale too.
    engine.Clock().Advance(4 * 3600);
    EXPECT_FALSE(aoa->IsAdAvailable());
    ComeBack();
    EXPECT_EQ(Shows(), 1u) << "a stale ad is not shown";
    EXPECT_EQ(Loads(), 3u) << "a new one is asked for instead";
}

TEST_F(ResumeAds, ComingBackWhileAnAdIsOnScreenShowsNoSecondOne) {
    ComeBack();
    ASSERT_EQ(Shows(), 1u);
    ASSERT_TRUE(aoa->IsShowingAoa());
    // Asking by hand while the first ad is up leaves a fresh ad ready for the next return. The
    // show count staying at one is then due to the ad on screen and not to a lack of ads.
    aoa->StartRequestAoa();
    engine.StepFrames(2);  // a fresh ad is held again
    ComeBack();
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(ResumeAds, ThePaidEventIsReportedInWholeCurrencyUnitsToAttribution) {
    // Micros are millionths of a currency unit: 1,500,000 / 1,000,000 = 1.5 in the attribution
    // record, while the debug line keeps the raw figure.
    sandbox.SetPaidMicros(1'500'000);
    ComeBack();
    auto& records = sdk::AttributionSandbox::Of(engine).Revenues();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_DOUBLE_EQ(records[0].revenue, 1.5);
    EXPECT_EQ(records[0].adRevenueNetwork, "appopenads");
    EXPECT_EQ(records[0].currency, "USD");
    if (game::QVDebug::kWritesDebugLines) {
        EXPECT_TRUE(engine.GetLog().Contains("Received paid event. (currency: USD, value: 1500000"));
    }
}

TEST_F(ResumeAds, AFailedShowDropsTheAdAndAsksForAnother) {
    // The ad was already loaded in SetUp, so this outcome takes effect on showing it. The attempt
    // still counts as one show call, and the second load is the request that follows the failure.
    sandbox.SetAppOpenOutcome(sdk::AppOpenOutcome::Fail);
    ComeBack();
    EXPECT_EQ(Shows(), 1u);
    EXPECT_FALSE(aoa->IsShowingAoa());
    EXPECT_TRUE(engine.GetLog().Contains("Failed to present the ad (reason: "));
    EXPECT_EQ(Loads(), 2u);
}

TEST_F(ResumeAds, BeforeTheSdkStartedTheAppStateIsNotListenedTo) {
    // A second engine is used because the fixture has already called Init on its own manager. This
    // one gets the component but no Init, so the background and foreground round must leave
    // neither a log line nor an SDK call.
    engine::Engine other;
    auto& otherAds = sdk::MobileAdsSandbox::Of(other);
    other.CreateGameObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    other.EnterBackground();
    other.ReturnToForeground();
    other.StepFrames(2);
    EXPECT_FALSE(other.GetLog().Contains("App State is"));
    EXPECT_EQ(otherAds.Calls().Calls().size(), 0u);
}

}  // namespace
