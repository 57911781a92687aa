/*
 * Exercises the countdown notice that precedes an interstitial, in the booted game. The ad manager
 * opens the notice, and some three seconds later the ad is shown, two gems are granted and the
 * notice closes, in that order. gm->interShowing is set from the opening of the notice until the
 * ad closes or proves to be gone. The tests follow this through a journal of callbacks,
 * mediation's call log and the stored save. StartInHub has to run first, since it scripts the
 * sandboxes before booting and waits until an ad is ready.
 */
#include <gtest/gtest.h>

#include "BootedServices.h"
#include "engine/input/Input.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/config/SceneIndex.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"
#include "game/services/PopupInterAdsNotif.h"

using namespace game;

namespace {

// The hub of a returning player, with an interstitial loaded that stays up until the test closes
// it, no first-open ad, and the idle trigger set far off unless a test wants it.
struct NoticeGame : BootedServices {
    std::vector<std::string> journal;

    void StartInHub(const char* afkSeconds = "100000") {
        mediation.SetAdSeconds(-1);
        mediation.SetLoadSeconds(0);
        analytics.SetServerRemoteValue("AppOpenAds", "false");
        analytics.SetServerRemoteValue("AfkCooldown", afkSeconds);
        Boot(R"({"user":{"firstRename":true,"totalLv":3,"level":1,"wave":3}})");
        ASSERT_TRUE(RunUntilScene("Gameplay"));
        RunSeconds(1);
        ASSERT_TRUE(AdManager::Instance()->IsInterstitialAdReady());
        engine.Clock().Advance(120);  // past the interstitial cooldown
    }
    // Records each gem claim with what had happened by then.
    void ListenToGems() {
        // The show count and the notice are read inside the handler, at the moment of the claim.
        // Read afterwards, they could not tell whether the gems came before or after the show and
        // the closing.
        EventGlobalManager::Instance()->OnClaimGem.Add(gm, 1, [this](int amount, engine::Transform*) {
            journal.push_back("gems " + std::to_string(amount) +
                              (Shows() ? " after the show" : " before the show") +
                              (PopupInterAdsNotif::Instance() ? ", notice open" : ", notice closed"));
        });
    }
    size_t Shows() { return mediation.Calls().CountOf("mediation", "ShowInterstitial"); }
    std::string Countdown() {
        auto* notice = PopupInterAdsNotif::Instance();
        // A missing notice is turned into text, so comparing the countdown after it has closed
        // works without touching a null pointer.
        return notice && notice->timer ? notice->timer->text : "(closed)";
    }
    // The press and the release fall in different frames. The release is still queued on return
    // and is handled when the caller steps the next frame.
    void Press() {
        auto& input = engine.GetSystem<engine::Input>();
        input.QueuePointerDown(0, {2, 2});
        Frame();
        input.QueuePointerUp(0, {2, 2});
    }
};

TEST_F(NoticeGame, CountsDownThenShowsTheAdThenGivesTwoGemsThenCloses) {
    StartInHub();
    ListenToGems();
    ASSERT_TRUE(AdManager::Instance()->ShowInterstitialAd(AdPlacement::completedWave, true, {},
                                                          [this] { journal.push_back("finish"); }));
    EXPECT_TRUE(gm->interShowing);
    // Each label lasts about a second: 2 from the opening, 1 at 1.5 s, and 0 at 2.5 s and still at
    // 2.9 s. The ad is not asked for when the label reaches 0 but when that last second is over.
    struct Step {
        double at;
        const char* text;
    } steps[] = {
        {0.0, "Ads in 2s"}, {0.5, "Ads in 2s"}, {1.5, "Ads in 1s"}, {2.5, "Ads in 0s"}, {2.9, "Ads in 0s"}};
    double now = 0;
    for (const Step& s : steps) {
        // The table holds times since the notice opened, so only the difference is run: going from
        // 0.5 to 1.5 steps 60 frames.
        RunSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Countdown(), s.text) << s.at;
        EXPECT_EQ(Shows(), 0u) << s.at;
    }
    RunSeconds(3.2 - now);
    EXPECT_EQ(Shows(), 1u);
    EXPECT_EQ(Countdown(), "(closed)");
    // The finish callback is still absent here; it comes when the ad closes, not when it is shown.
    EXPECT_EQ(journal, (std::vector<std::string>{"gems 2 after the show, notice open"}));
    EXPECT_TRUE(gm->interShowing) << "until the ad closes";

    // The ad was shown at 10:02, the boot time of 10:00 plus the 120 s added in StartInHub. Moving
    // the clock to 10:30 before closing shows that lastShowAds takes the time of closing.
    engine.Clock().SetLocal(At(10, 30, 0));
    mediation.CloseFullscreen();
    RunSeconds(0.1);
    EXPECT_FALSE(gm->interShowing);
    EXPECT_EQ(journal.back(), "finish");
    auto saved = StoredSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->user.lastShowAds, At(10, 30, 0));
}

TEST_F(NoticeGame, AnAdThatExpiresDuringTheNoticeStillPaysTheGemsAndIsReloadedASecondLater) {
    StartInHub();
    ListenToGems();
    ASSERT_TRUE(AdManager::Instance()->ShowInterstitialAd(AdPlacement::completedWave, true, {},
                                                          [this] { journal.push_back("finish"); }));
    RunSeconds(1);
    // The ad was ready when the notice opened and is lost one second into the countdown. At its
    // end no show is requested, the finish callback runs first and the gems are paid all the same.
    mediation.ExpireInterstitial();
    const size_t loadsBefore = mediation.Calls().CountOf("mediation", "LoadInterstitial");
    RunSeconds(2.2);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"finish", "gems 2 before the show, notice open"}));
    EXPECT_FALSE(gm->interShowing);
    // At 3.2 s the reload is still waiting out its second, so the count has not changed; at 4.2 s
    // it has grown by one.
    EXPECT_EQ(mediation.Calls().CountOf("mediation", "LoadInterstitial"), loadsBefore);
    RunSeconds(1);
    EXPECT_EQ(mediation.Calls().CountOf("mediation", "LoadInterstitial"), loadsBefore + 1);
}

TEST_F(NoticeGame, WithNobodyToFlyThemTheGemsAreCreditedAndSaved) {
    StartInHub();
    // The hub's play screen would fly the gems to its counter; closed, nobody listens.
    if (auto* hud = game::PlayScreen::Instance()) hud->Close();
    RunSeconds(0.5);
    const int gems = gm->data.user.gem;
    ASSERT_TRUE(AdManager::Instance()->ShowInterstitialAd(AdPlacement::afk, true));
    RunSeconds(3.2);
    // Without a listener the two gems go straight into the player's data, and the stored save
    // already agrees although the test does nothing to save.
    EXPECT_EQ(gm->data.user.gem, gems + 2);
    auto saved = StoredSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->user.gem, gems + 2);
}

TEST_F(NoticeGame, TheNoticeKeepsCountingThroughASceneChange) {
    StartInHub();
    ListenToGems();
    ASSERT_TRUE(AdManager::Instance()->ShowInterstitialAd(AdPlacement::exitDate, true));
    LoadingManager::Instance()->LoadScene(SceneIndex::Date, {}, false);
    ASSERT_TRUE(RunUntilScene("Date", 3));
    EXPECT_NE(PopupInterAdsNotif::Instance(), nullptr);
    // Loading the scene has used up part of the countdown, so another 3.2 s is past its end
    // however quickly Date became active.
    RunSeconds(3.2);
    EXPECT_EQ(Shows(), 1u);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], "gems 2 after the show, notice open");
}

TEST_F(NoticeGame, IdleInTheHubForThirtySecondsOpensTheAfkNoticeAndAPressPutsItOff) {
    StartInHub("30");
    Press();
    RunSeconds(29.9);
    Press();
    // This brings the time since the first press to 59.7 s, but only 29.8 s since the second, so
    // no notice is due yet. The further 0.3 s makes 30.1 s and passes the limit of 30.
    RunSeconds(29.8);
    EXPECT_EQ(PopupInterAdsNotif::Instance(), nullptr) << "the press at 29.9 s restarted the idle clock";
    RunSeconds(0.3);
    ASSERT_NE(PopupInterAdsNotif::Instance(), nullptr);
    RunSeconds(3.2);
    auto shows = CallsOf(mediation.Calls(), "ShowInterstitial");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].detail, "Afk");
}

TEST_F(NoticeGame, AnIdlePlayerIsAskedOncePerIdlePeriodNotEveryFrame) {
    StartInHub("30");
    mediation.SetInterstitialOutcome(sdk::InterstitialOutcome::NoFill);  // every request is refused
    // Throws away the events logged so far, so that only refusals from the idle time are counted.
    analytics.TakeNewEvents();
    Press();
    // 65 s holds two full idle periods, ending near 30 s and 60 s, hence two refusals. Asking on
    // each frame after the first 30 s would give about 35 * 60 = 2100.
    RunSeconds(65);
    size_t refused = 0;
    for (auto& e : analytics.TakeNewEvents())
        if (e.name == "qvRehearsal_monetize_novideo_inter") ++refused;
    EXPECT_EQ(refused, 2u);
}

}  // namespace
