#include "AdsFixture.h"
#include "game/services/AdPlacement.h"

using namespace game;

TEST_F(AdsFixture, EachRewardedOutcomeRunsItsCallbacksAndStampsTheAdClock) {
    struct Case {
        const char* name;
        sdk::RewardedOutcome outcome;
        std::vector<std::string> journal;  // after the ad is shown and closed
        bool endsWhenShown;                // a failed show ends at once
    } cases[] = {
        {"earned then closed", sdk::RewardedOutcome::Earn, {"start", "reward", "finish"}, false},
        {"closed then earned", sdk::RewardedOutcome::EarnAfterClose, {"start", "finish", "reward"}, false},
        {"closed without reward", sdk::RewardedOutcome::Skip, {"start", "finish"}, false},
        {"show failed", sdk::RewardedOutcome::Fail, {"start", "finish"}, true},
    };
    StartAds();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        EventNames();
        sandbox.SetRewardedOutcome(c.outcome);
        ASSERT_TRUE(ads->IsRewardAdReady());
        Wait(100);
        const auto savedBefore = SavedLastShowAds();
        const auto asked = Now();
        EXPECT_TRUE(ads->ShowRewardedAds(AdPlacement::xSpeed, Mark("reward"), Mark("start"), Mark("finish")));
        EXPECT_EQ(LastShowAds(), asked) << "stamped when the ad starts";
        EXPECT_EQ(SavedLastShowAds(), savedBefore) << "not saved when it starts";
        EXPECT_TRUE(ads->IsWatchingFullscreenAds());
        engine.StepFrames(2);
        EXPECT_EQ(sandbox.IsShowingRewarded(), !c.endsWhenShown);
        const auto ended = c.endsWhenShown ? Now() : Now().AddSeconds(30);
        Wait(30);
        sandbox.CloseFullscreen();
        engine.StepFrames(2);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(LastShowAds(), ended) << "stamped again when it ends";
        EXPECT_EQ(SavedLastShowAds(), ended) << "and saved";
        EXPECT_FALSE(ads->IsWatchingFullscreenAds());
        EXPECT_EQ(EventNames().front(), "qvRehearsal_Reward_Click name=XSpeed");
        engine.StepFrames(2);
        EXPECT_TRUE(ads->IsRewardAdReady()) << "the next rewarded ad is loaded";
    }
}

TEST_F(AdsFixture, ARewardedRequestWithNoFillTellsThePlayerOnlineOrOffline) {
    struct Case {
        const char* name;
        bool online;
        const char* toast;
    } cases[] = {
        {"online", true, "No reward video available! Try again later."},
        {"offline", false, "Network connection failed. Please try again later."},
    };
    sandbox.SetRewardedOutcome(sdk::RewardedOutcome::NoFill);
    StartAds();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.GetPlatform().internetReachable = c.online;
        EventNames();
        journal.clear();
        const auto stamp = LastShowAds();
        EXPECT_FALSE(
            ads->ShowRewardedAds(AdPlacement::gemTreasure, Mark("reward"), Mark("start"), Mark("finish")));
        engine.StepFrames(3);
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(LastShowAds(), stamp);
        EXPECT_EQ(Toast::Shown().back(), c.toast);
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"qvRehearsal_Reward_Click name=GemTreasure",
                                                          "qvRehearsal_monetize_novideo_rewarded"}));
    }
}

TEST_F(AdsFixture, WithAdsSwitchedOffRemotelyTheRewardIsGrantedAtOnce) {
    StartAds();
    remote->shouldShowAds = false;
    EventNames();
    EXPECT_FALSE(
        ads->ShowRewardedAds(AdPlacement::luckyWheell, Mark("reward"), Mark("start"), Mark("finish")));
    EXPECT_EQ(journal, (std::vector<std::string>{"reward"}));
    EXPECT_TRUE(EventNames().empty());
    EXPECT_FALSE(ads->ShowInterstitialAd(AdPlacement::completedWave, true));
    engine.StepFrames(5);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "ShowRewardedVideo"), 0u);
}

TEST_F(AdsFixture, TheInterstitialCooldownEndsAfterMoreThanItsWholeSeconds) {
    StartAds();
    struct Case {
        double secondsSinceLastAd;
        bool shown;
    } cases[] = {{59, false}, {60, false}, {60.9, false}, {61, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.secondsSinceLastAd);
        gm->data.user.lastShowAds = Now().AddSeconds(-c.secondsSinceLastAd);
        EventNames();
        const bool shown =
            ads->ShowInterstitialAd(AdPlacement::homeButton, false, Mark("start"), Mark("finish"));
        EXPECT_EQ(shown, c.shown);
        if (!shown) {
            EXPECT_TRUE(EventNames().empty()) << "a refused interstitial logs nothing";
        }
    }
}

TEST_F(AdsFixture, AnInterstitialRunsTheCallersFinishThenClearsTheNoticeFlagAndSaves) {
    StartAds();
    Wait(61);
    gm->interShowing = true;
    ASSERT_TRUE(ads->ShowInterstitialAd(AdPlacement::completedWave, true, Mark("start"), Mark("finish")));
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    engine.StepFrames(2);
    EXPECT_TRUE(sandbox.IsShowingFullscreen());
    Wait(5);
    sandbox.CloseFullscreen();
    engine.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "finish"}));
    EXPECT_FALSE(gm->interShowing);
    EXPECT_EQ(LastShowAds(), Now());
    EXPECT_EQ(SavedLastShowAds(), Now());
    EXPECT_TRUE(sandbox.IsBannerShown()) << "the banner comes back after a full-screen ad";
    EXPECT_FALSE(ads->ShowInterstitialAd(AdPlacement::completedWave, true)) << "the cooldown starts again";
}

TEST_F(AdsFixture, AFailedOrVanishedInterstitialStillEndsTheFullScreenState) {
    StartAds();
    Wait(61);
    sandbox.SetInterstitialOutcome(sdk::InterstitialOutcome::Fail);
    ASSERT_TRUE(ads->ShowInterstitialAd(AdPlacement::exitPvP, false, Mark("start"), Mark("finish")));
    engine.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "finish"}));

    // Loaded when asked, gone when the controller shows it (expired during the notice).
    sandbox.SetInterstitialOutcome(sdk::InterstitialOutcome::Ok);
    engine.StepFrames(70);
    ASSERT_TRUE(ads->IsInterstitialAdReady());
    Wait(61);
    journal.clear();
    const size_t loads = sandbox.Calls().CountOf("mediation", "LoadInterstitial");
    ads->onFinishFullscreenAds = Mark("finish");
    sandbox.ExpireInterstitial();
    mediation->ShowInterstitial(AdPlacement::afk);
    EXPECT_EQ(journal, (std::vector<std::string>{"finish"}));
    engine.StepFrames(70);
    EXPECT_EQ(sandbox.Calls().CountOf("mediation", "LoadInterstitial"), loads + 1);
    EXPECT_TRUE(ads->IsInterstitialAdReady());
}

TEST_F(AdsFixture, NoInterstitialLoadedReturnsFalseWithItsEvent) {
    sandbox.SetInterstitialOutcome(sdk::InterstitialOutcome::NoFill);
    StartAds();
    Wait(61);
    EventNames();
    EXPECT_FALSE(ads->ShowInterstitialAd(AdPlacement::keepgoing, false));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"qvRehearsal_monetize_novideo_inter"}));
}

TEST_F(AdsFixture, ARewardedAdHoldsBackInterstitialsForTheCooldown) {
    StartAds();
    Wait(120);
    ASSERT_TRUE(ads->ShowRewardedAds(AdPlacement::x2Power, Mark("reward")));
    engine.StepFrames(2);
    sandbox.CloseFullscreen();
    engine.StepFrames(2);
    Wait(30);
    EXPECT_FALSE(ads->ShowInterstitialAd(AdPlacement::completedWave, false));
    Wait(31);
    EXPECT_TRUE(ads->ShowInterstitialAd(AdPlacement::completedWave, false));
}

TEST_F(AdsFixture, AFinishCallbackThatAsksForAnotherAdReplacesTheStoredOnesSafely) {
    StartAds();
    remote->interCooldown = -1;  // no cooldown, so the interstitial can follow at once
    const std::string tag = "the rewarded ad's own finish action";
    ASSERT_TRUE(ads->ShowRewardedAds(AdPlacement::playerRevive, Mark("reward"), {}, [this, tag] {
        // Replaces the stored finish action while it is running, then reads its own capture.
        const bool inter = ads->ShowInterstitialAd(AdPlacement::keepgoing, false, {}, Mark("inter finish"));
        journal.push_back(tag + (inter ? ", then an interstitial" : ""));
    }));
    engine.StepFrames(2);
    sandbox.CloseFullscreen();
    engine.StepFrames(3);
    sandbox.CloseFullscreen();
    engine.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"reward", tag + ", then an interstitial", "inter finish"}));
}
