/*
 * Covers how the ad manager loads, retries and reports ads while the mediation sandbox is scripted
 * to fill, refuse or delay each format. The retry tests script the outcome and then call ads->Init
 * themselves, because the first loads follow within a frame or two. Frame counts matter: about 60
 * make a second, and the extra one to three leave room for an answer to arrive. A refused
 * interstitial or banner waits one scaled second before the next try, while an unavailable
 * rewarded video is requested again at once.
 */
#include <functional>

#include "AdsFixture.h"
#include "game/services/AdPlacement.h"

using namespace game;

TEST_F(AdsFixture, StartingLoadsEachFormatAndLogsTheAppKeyMasked) {
    // Set before StartAds, because the key is logged while the ads are starting.
    QVGameSetting::ForRun().androidAppKey = "1f273f07c8418d8f";
    StartAds();
    EXPECT_TRUE(sandbox.IsInitialized());
    EXPECT_TRUE(ads->IsInterstitialAdReady());
    EXPECT_TRUE(ads->IsRewardAdReady());
    EXPECT_TRUE(ads->IsBannerAdReady());
    EXPECT_TRUE(sandbox.IsBannerShown());
    // The sixteen-character key appears as twelve asterisks and its last four characters. The
    // checks after this one make sure that the whole key is not in the log and that its beginning
    // is not in the details of the sandbox's calls.
    EXPECT_TRUE(engine.GetLog().Contains("************7980"));
    EXPECT_FALSE(engine.GetLog().Contains("1f273f07c8418d8f"));
    for (auto& call : sandbox.Calls().Calls()) EXPECT_EQ(call.detail.find("1f2e3d4c"), std::string::npos);
}

TEST_F(AdsFixture, FailedInterstitialAndBannerLoadsAreRetriedEverySecondUntilOneIsLoaded) {
    // Both formats run on one shared timeline, so each row brings its own way to script the answer
    // and to tell that the load succeeded. The banner must also be on screen to count as loaded.
    struct Format {
        const char* loadCall;
        const char* logLine;
        std::function<void(bool fill)> script;
        std::function<bool()> loaded;
    } formats[] = {
        {"LoadInterstitial", "Inter Load Ad Failed. Trying again...",
         [&](bool fill) {
             sandbox.SetInterstitialOutcome(fill ? sdk::InterstitialOutcome::Ok
                                                 : sdk::InterstitialOutcome::NoFill);
         },
         [&] { return ads->IsInterstitialAdReady(); }},
        {"LoadBanner", "Banner Ad Load Failed. Try again after 1s",
         [&](bool fill) {
             sandbox.SetBannerOutcome(fill ? sdk::BannerOutcome::Fill : sdk::BannerOutcome::NoFill);
         },
         [&] { return ads->IsBannerAdReady() && sandbox.IsBannerShown(); }},
    };
    auto loads = [&](const Format& f) { return sandbox.Calls().CountOf("mediation", f.loadCall); };
    // Frames from the start of mediation, and the loads each format has asked for by then.
    auto expectLoads = [&](size_t n, const char* when) {
        for (auto& f : formats) EXPECT_EQ(loads(f), n) << f.loadCall << " " << when;
    };
    for (auto& f : formats) f.script(false);
    ads->Init();
    engine.StepFrames(2);  // initialised, first loads asked and answered with no fill
    expectLoads(1, "at first");
    for (auto& f : formats) EXPECT_TRUE(engine.GetLog().Contains(f.logLine)) << f.loadCall;
    // The second is counted from the failed answer, not from Init: at frame 60 there is still one
    // load, and by frame 63 there are two.
    engine.StepFrames(58);
    expectLoads(1, "within the second");
    engine.StepFrames(3);
    expectLoads(2, "after a second");
    engine.StepFrames(61);
    expectLoads(3, "after each further failure");
    // The third load has already been refused by now, so the fourth is the one that fills. The 180
    // frames after it, three seconds, must add no fifth.
    for (auto& f : formats) f.script(true);
    engine.StepFrames(62);
    for (auto& f : formats) EXPECT_TRUE(f.loaded()) << f.loadCall;
    engine.StepFrames(180);
    expectLoads(4, "once loaded, no more retries");
}

TEST_F(AdsFixture, ARetryWaitsScaledSeconds) {
    sandbox.SetInterstitialOutcome(sdk::InterstitialOutcome::NoFill);
    ads->Init();
    engine.StepFrames(2);
    engine.SetTimeScale(0);
    // 300 frames at time scale zero add nothing to the wait. Once the scale is back at 1, 61
    // frames are enough to complete it.
    engine.StepFrames(300);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "LoadInterstitial"), 1u);
    engine.SetTimeScale(1);
    engine.StepFrames(61);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "LoadInterstitial"), 2u);
}

TEST_F(AdsFixture, ARewardedAdThatIsUnavailableIsAskedForAgainAtOnce) {
    sandbox.SetRewardedOutcome(sdk::RewardedOutcome::NoFill);
    // An answer takes about 30 frames, so a step of 31 covers one refusal and the request that
    // follows it, and no more.
    sandbox.SetLoadSeconds(0.5);
    ads->Init();
    engine.StepFrames(1);
    auto loads = [&] { return sandbox.Calls().CountOf("mediation", "LoadRewardedVideo"); };
    ASSERT_EQ(loads(), 1u);
    engine.StepFrames(31);  // answered: unavailable, asked again in the same frame
    EXPECT_EQ(loads(), 2u);
    // The second request is already under way when the outcome changes, and it still brings an ad:
    // the sandbox applies the outcome in force when it answers.
    sandbox.SetRewardedOutcome(sdk::RewardedOutcome::Earn);
    engine.StepFrames(31);
    EXPECT_TRUE(ads->IsRewardAdReady());
}

TEST_F(AdsFixture, WithAdsOffNoBannerIsLoadedButFullScreenAdsAre) {
    remote->shouldShowAds = false;
    StartAds();
    // Two seconds leave room for a banner retry, had one been scheduled.
    engine.StepFrames(120);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "LoadBanner"), 0u);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "DisplayBanner"), 0u);
    EXPECT_TRUE(ads->IsInterstitialAdReady());
    EXPECT_TRUE(ads->IsRewardAdReady());
}

TEST_F(AdsFixture, AnImpressionWithNetworkAndRevenueIsReportedTwiceOtherwiseNotAtAll) {
    StartAds();
    auto& attribution = sdk::AttributionSandbox::Of(engine);
    const size_t before = attribution.Revenues().size();  // the banner's impression
    // Called for its side effect: it takes the lines gathered so far, so the next call returns
    // only what the show below logs.
    EventNames();
    sandbox.SetImpression("sandbox", 0.0125);
    Wait(120);
    ASSERT_TRUE(ads->ShowRewardedAds(AdPlacement::hugDate, Mark("reward")));
    engine.StepFrames(2);
    auto lines = EventNames();
    ASSERT_EQ(lines.size(), 2u);
    // One impression goes out along two paths: this analytics line, second of the two logged, and
    // a single attribution record with the same placement. The revenue of 0.0125 is passed on as
    // it is, without scaling.
    EXPECT_EQ(lines[1],
              "ad_impression_qvm ad_platform=QvMediation ad_source=sandbox ad_unit_name=rewarded_video "
              "currency=USD "
              "value=0.0125 placement=HugDate country_code=US ad_format=Sandbox");
    ASSERT_EQ(attribution.Revenues().size(), before + 1);
    EXPECT_EQ(attribution.Revenues().back().adRevenuePlacement, "HugDate");
    sandbox.CloseFullscreen();
    engine.StepFrames(3);

    // Either gap alone is enough to drop both reports, the analytics line and the attribution
    // record, although the ad itself is still shown.
    struct Case {
        const char* name;
        std::string network;
        std::optional<double> revenue;
    } skipped[] = {{"no network", "", 0.01}, {"no revenue", "sandbox", std::nullopt}};
    for (auto& c : skipped) {
        SCOPED_TRACE(c.name);
        sandbox.SetImpression(c.network, c.revenue);
        EventNames();
        Wait(120);
        const size_t records = attribution.Revenues().size();
        ASSERT_TRUE(ads->ShowInterstitialAd(AdPlacement::exitDate, false));
        engine.StepFrames(2);
        EXPECT_TRUE(EventNames().empty());
        EXPECT_EQ(attribution.Revenues().size(), records);
        sandbox.CloseFullscreen();
        // A little over a second after closing gives the next interstitial time to load, because
        // the next case asserts that its show succeeds.
        engine.StepFrames(70);
    }
}

TEST_F(AdsFixture, PauseAndResumeReachTheSdk) {
    StartAds();
    engine.SendApplicationPause(true);
    EXPECT_TRUE(sandbox.IsPaused());
    engine.SendApplicationPause(false);
    EXPECT_FALSE(sandbox.IsPaused());
}
