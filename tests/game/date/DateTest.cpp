/*
 * Checks what a date pays and how the date scene runs from the reward preview through an action
 * and back to the hub. The payout arithmetic is tested directly on HumanDate's functions. The
 * other tests boot a game through StartDate, which seeds the save, waits for the hub and enters
 * the date scene, so it has to run before anything is tapped or read. They then tap buttons by
 * name, let time run and compare the texts on screen with the live and the stored save. Hearts,
 * coins and the heart text change at different moments, so the lengths of the waits matter.
 */
#include <gtest/gtest.h>

#include "../services/BootedServices.h"
#include "engine/ui/UiQuery.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"
#include "game/modes/date/DateManager.h"
#include "game/modes/date/PopupDate.h"
#include "game/modes/date/ScreenDate.h"
#include "game/services/PopupInterAdsNotif.h"

using namespace game;

// The payout is income * 10 * index, doubled once the hearts reach 15, with the fraction cut off:
// 7.25 gives 72.5 and pays 72. A negative income pays 0, and a result too large for 64 bits stops
// at INT64_MAX.
TEST(DatePayout, CoinsAreTruncatedAndDoubledAtTheFullMeter) {
    struct Case {
        double income;
        float index;
        int hearts;
        int64_t coins;
    } cases[] = {
        {4, 1, 0, 40},
        {4, 2, 0, 80},
        {4, 1, 15, 80},
        {4, 2, 15, 160},
        {7.25, 1, 0, 72},
        {4, 1, 14, 40},
        {0, 2, 15, 0},
        {-3, 1, 0, 0},
        // Past the 32-bit range, and past any 64-bit count.
        {1e9, 2, 15, 40000000000},
        {1e300, 2, 15, INT64_MAX},
    };
    for (auto& c : cases)
        EXPECT_EQ(HumanDate::CoinPayout(c.income, c.index, c.hearts), c.coins) << c.income << " " << c.index;
}

// Index 1 adds one heart and index 2 adds two, but index 5 adds only three. The total is capped at
// 15, so 14 + 3 ends at 15 and a count of 20 comes down to 15.
TEST(DatePayout, HeartsRiseByTheActionUpToFifteen) {
    struct Case {
        int hearts;
        float index;
        int after;
    } cases[] = {{0, 1, 1}, {0, 2, 2}, {0, 5, 3}, {14, 5, 15}, {15, 1, 15}, {13, 2, 15}, {20, 1, 15}};
    for (auto& c : cases) EXPECT_EQ(HumanDate::HeartsAfter(c.hearts, c.index), c.after) << c.hearts;
    EXPECT_EQ(HumanDate::GemPayout(14), 5);
    EXPECT_EQ(HumanDate::GemPayout(15), 10);
}

namespace {

// Both members bind to the engine of the base class, which is constructed before them.
struct DateGame : BootedServices {
    sdk::NotificationsSandbox& notifications = sdk::NotificationsSandbox::Of(engine);
    engine::UiQuery ui{engine};

    // From the hub to the date screen, through the hub's own way in.
    void StartDate(int hearts, double income = 4, bool requestedPn = true) {
        // The ad and remote settings go in before Boot, so that startup already runs with them.
        // Short ads with no load time keep the waits in the tests small.
        mediation.SetAdSeconds(0.5);
        mediation.SetLoadSeconds(0);
        analytics.SetServerRemoteValue("AppOpenAds", "false");
        analytics.SetServerRemoteValue("AfkCooldown", "100000");
        Boot(R"({"setting":{"enablePn":true,"requestedPn":)" + std::string(requestedPn ? "true" : "false") +
             // A date an hour ago keeps the hearts: a day without one would take them back.
             R"(},"user":{"firstRename":true,"totalLv":3,"lastDateNPC":"2026-12-29T09:00:00","heartNum":)" +
             std::to_string(hearts) + R"(},"playerData":{"income":)" + std::to_string(income) + "}}");
        ASSERT_TRUE(RunUntilScene("Gameplay"));
        RunSeconds(1);
        engine.Clock().Advance(120);  // past the interstitial cooldown
        ASSERT_NE(PlayScreen::Instance(), nullptr);
        PlayScreen::Instance()->GoToDate();
        ASSERT_TRUE(RunUntilScene("Date"));
        // The scene can be active before its screen exists, so frames are run until the screen
        // appears, 600 at most.
        for (int i = 0; i < 600 && !ScreenDate::Instance(); ++i) Frame();
        ASSERT_NE(ScreenDate::Instance(), nullptr);
        RunSeconds(0.5);
    }
    // A text that cannot be read becomes "(none)", so a comparison fails with a readable value.
    std::string Text(const char* name) { return ui.ReadText(name).value_or("(none)"); }
    bool Shown(const char* name) { return ui.Check(name) == engine::UiQueryStatus::Ok; }
    // Waits for the action's animation and payout, without reaching the heart count.
    void RunToPayout() { RunSeconds(1.8); }
};

}  // namespace

// With an income of 4 the handshake shows 4 * 10 * 1 = 40 coins and the hug 4 * 10 * 2 = 80. The
// kiss shows gems, which do not depend on income.
TEST_F(DateGame, PreviewsTheRewardsOfEachAction) {
    StartDate(0);
    EXPECT_EQ(Text("HandShakeRewardText"), "+40");
    EXPECT_EQ(Text("HugRewardText"), "+80");
    EXPECT_EQ(Text("KissRewardText"), "+5");
    EXPECT_EQ(Text("TextProcess"), "0/15");
    EXPECT_TRUE(Shown("BtnHandShake"));
    EXPECT_TRUE(Shown("BtnHug"));
    EXPECT_TRUE(Shown("BtnKiss"));
}

TEST_F(DateGame, AFullMeterDoublesTheRewardsAndShowsMax) {
    StartDate(15);
    EXPECT_EQ(Text("HandShakeRewardText"), "+80");
    EXPECT_EQ(Text("HugRewardText"), "+160");
    EXPECT_EQ(Text("KissRewardText"), "+10");
    EXPECT_EQ(Text("TextProcess"), "MAX");
}

TEST_F(DateGame, AHandshakePaysSavesThenRemindsShowsTheNoticeAndGoesBackToTheHub) {
    StartDate(0, 7.25);
    const double money = gm->data.user.money;
    ASSERT_EQ(ui.Tap("BtnHandShake"), engine::UiQueryStatus::Ok);
    // No frame runs between the tap and this check: the button has to be gone at once.
    EXPECT_FALSE(Shown("BtnHandShake"));
    RunToPayout();
    // Saved at the payout: the hearts and the date's time at once, the coins as they land.
    EXPECT_EQ(gm->data.user.heartNum, 1);
    auto saved = StoredSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->user.heartNum, 1);
    EXPECT_FALSE(saved->user.lastDateNPC.IsMinValue());
    RunSeconds(1.5);
    EXPECT_DOUBLE_EQ(gm->data.user.money, money + 72);  // 72.5 truncated, credited once
    EXPECT_DOUBLE_EQ(StoredSave()->user.money, money + 72);
    EXPECT_EQ(Text("HeartReward"), "+1");
    RunSeconds(2.5);
    EXPECT_EQ(Text("TextProcess"), "1/15");
    // The reminder is recognised by its text. A day is 86400 seconds; the limit of 86390 leaves
    // room for the time that has passed since it was scheduled.
    bool reminded = false;
    for (auto& [id, n] : notifications.Pending())
        if (n.text == "It's been a while since you've been on a date. Let's go back")
            reminded = engine::DateTime::WholeSecondsBetween(n.fireTime, engine.Clock().Now()) >= 86390;
    EXPECT_TRUE(reminded);
    EXPECT_NE(PopupInterAdsNotif::Instance(), nullptr);
    EXPECT_EQ(engine.GetActiveScene()->GetName(), "Date");
    // Nothing is tapped here: the date returns to the hub by itself after the notice.
    ASSERT_TRUE(RunUntilScene("Gameplay", 6));
    EXPECT_EQ(gm->data.user.heartNum, 1);
}

// The gems follow the heart count before the kiss, so 14 hearts pay 5 although the kiss fills the
// meter. A kiss is worth three hearts, but only one still fits, and the text shows that one.
TEST_F(DateGame, AKissAtFourteenHeartsPaysFiveGemsAndFillsTheMeter) {
    StartDate(14);
    const int gems = gm->data.user.gem;
    ASSERT_EQ(ui.Tap("BtnKiss"), engine::UiQueryStatus::Ok);
    RunSeconds(1);  // the rewarded ad
    RunToPayout();
    EXPECT_EQ(gm->data.user.heartNum, 15);
    RunSeconds(1.5);
    EXPECT_EQ(gm->data.user.gem, gems + 5);
    EXPECT_EQ(Text("HeartReward"), "+1");
    RunSeconds(2.5);
    EXPECT_EQ(Text("TextProcess"), "MAX");
}

TEST_F(DateGame, TheGirlsOwnEndOfAnimationPaysNothing) {
    StartDate(3);
    const double money = gm->data.user.money;
    DateManager* dm = DateManager::Existing();
    ASSERT_NE(dm, nullptr);
    ASSERT_NE(dm->girlDate.Get(), nullptr);
    ASSERT_NE(dm->playerDate.Get(), nullptr);
    // Taken as action indices, 1 and 5 would raise three hearts to 4 and 6, so an unchanged count
    // shows that the girl's side pays nothing.
    dm->girlDate->OnEndDate(1);
    dm->girlDate->OnEndDate(5);
    RunSeconds(2);
    EXPECT_EQ(gm->data.user.heartNum, 3);
    EXPECT_DOUBLE_EQ(gm->data.user.money, money);
    EXPECT_TRUE(gm->data.user.lastDateNPC == StoredSave()->user.lastDateNPC);
}

TEST_F(DateGame, AHugAdSkippedLeavesTheButtonsAndPaysNothing) {
    StartDate(2);
    mediation.SetRewardedOutcome(sdk::RewardedOutcome::Skip);
    const double money = gm->data.user.money;
    ASSERT_EQ(ui.Tap("BtnHug"), engine::UiQueryStatus::Ok);
    // Four seconds outlast both the ad and the usual time to a payout, so a late payment would
    // show up in the checks below.
    RunSeconds(4);
    EXPECT_TRUE(Shown("BtnHandShake"));
    EXPECT_EQ(gm->data.user.heartNum, 2);
    EXPECT_DOUBLE_EQ(gm->data.user.money, money);
}

TEST_F(DateGame, TheInvitationStopsTheHubAndAcceptingGoesOnTheDate) {
    StartDate(0);
    // StartDate ends in the date scene, so the hub has to be loaded again before the invitation
    // can be shown over it.
    LoadingManager::Instance()->LoadScene(SceneIndex::Gameplay, [] { PlayScreen::Show(); });
    ASSERT_TRUE(RunUntilScene("Gameplay"));
    RunSeconds(1);
    ASSERT_NE(PopupDate::Show(), nullptr);
    RunSeconds(0.2);
    // The open popup holds the time scale at 0. Both answers have to set it back to 1, and each is
    // checked right after its tap.
    EXPECT_EQ(engine.GetTimeScale(), 0);
    ASSERT_EQ(ui.Tap("BtnRefuse"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(engine.GetTimeScale(), 1);
    PopupDate::Show();
    RunSeconds(1.2);  // the buttons fade in
    ASSERT_EQ(ui.Tap("BtnAccept"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(engine.GetTimeScale(), 1);
    ASSERT_TRUE(RunUntilScene("Date"));
    for (int i = 0; i < 600 && !ScreenDate::Instance(); ++i) Frame();
    EXPECT_NE(ScreenDate::Instance(), nullptr);
}
