/*
 * Checks the rewards that open with time: daily, online and offline, and the gem offer behind an
 * ad. Static functions are tested first with tables of dates, counts and seconds. The popup tests
 * then run in a booted game, where eligibility is arranged by writing counters and stamps or
 * moving the clock, and a claim is judged by the live data, the saved record and the popup's
 * state. The daily reward goes by the calendar date, while the online gift goes by the engine's
 * running time.
 */
#include <gtest/gtest.h>

#include "game/core/config/ConfigManager.h"
#include "game/hub/PopupDailyReward.h"
#include "game/hub/PopupOfferReward.h"
#include "game/hub/PopupOfflineReward.h"
#include "game/hub/PopupOnlineReward.h"
#include "tests/game/meta/MetaFixture.h"

using namespace game;
using metatest::MetaFixture;

// Dates decide, not hours passed: one minute across midnight opens a new day, while nearly 24
// hours within one date do not. Year, month and day have to be compared in that order, because
// January 1st has a smaller month and day than December 31st.
TEST(DailyReward, ANewDayIsALaterCalendarDate) {
    auto at = [](int y, int mo, int d, int h = 10, int mi = 0) {
        return engine::DateTime::FromCivil({y, mo, d, h, mi, 0, 0}, engine::DateTimeKind::Local);
    };
    struct Case {
        engine::DateTime now, last;
        bool open;
        const char* what;
    } cases[] = {
        {at(2026, 12, 29), engine::DateTime::MinValue(), true, "never claimed"},
        {at(2026, 12, 29, 23, 59), at(2026, 12, 29, 0, 1), false, "same day"},
        {at(2026, 12, 30, 0, 0), at(2026, 12, 29, 23, 59), true, "just past midnight"},
        {at(2027, 1, 1), at(2026, 12, 31), true, "new year"},
        {at(2026, 12, 1), at(2026, 11, 30), true, "new month"},
        // Set back: a later stored date opens nothing, whichever of its fields is smaller.
        {at(2026, 12, 29), at(2027, 1, 5), false, "clock set back a year"},
        {at(2026, 12, 29), at(2026, 12, 30), false, "clock set back a day"},
    };
    for (auto& c : cases) EXPECT_EQ(PopupDailyReward::IsLaterDay(c.now, c.last), c.open) << c.what;
}

// The slot is the claim count modulo seven, so the seventh claim, at count 6, is the last of a
// week and count 7 starts again at slot 0.
TEST(DailyReward, TheWeekRestartsAfterTheSeventhClaim) {
    struct Case {
        int count, slot;
    } cases[] = {{0, 0}, {1, 1}, {6, 6}, {7, 0}, {13, 6}, {14, 0}};
    for (auto& c : cases) EXPECT_EQ(PopupDailyReward::NextSlot(c.count), c.slot) << c.count;
}

// The elapsed time is rounded, then taken from 300. 299.5 and 300.5 both round to the even 300 and
// give 0, while 301.5 rounds to 302 and gives -2. Results below zero are passed on and not raised
// to 0.
TEST(OnlineReward, RemainingSecondsRoundHalvesToEven) {
    struct Case {
        double last, now;
        int remain;
    } cases[] = {{0, 0, 300}, {0, 299.5, 0}, {0, 300.5, 0}, {0, 300.6, -1}, {0, 301.5, -2}, {10, 310.5, 0}};
    for (auto& c : cases) EXPECT_EQ(PopupOnlineReward::RemainFor(c.last, c.now, 300), c.remain) << c.now;
}

// 13 hours pay the same as 12 because of the cap, and 59 seconds pay nothing because no whole
// minute has passed.
TEST(OfflineReward, WholeMinutesOfIncomeCappedAtTwelveHours) {
    struct Case {
        double seconds, coins;
    } cases[] = {{100.5 * 60, 58}, {13 * 3600.0, 412}, {12 * 3600.0, 412}, {59, 0}};
    for (auto& c : cases) EXPECT_DOUBLE_EQ(PopupOfflineReward::RewardFor(c.seconds, 4), c.coins) << c.seconds;
    // Doubling happens after the amount has become whole: 2 * 58 = 116.
    EXPECT_DOUBLE_EQ(2 * PopupOfflineReward::RewardFor(100.5 * 60, 4), 116);
}

namespace {

class DailyPopup : public MetaFixture {
protected:
    void SetUp() override { Start(); }
    // Takes the amount from the loaded configuration, so the tests hold when it changes. The day
    // counts from 0 here, whereas the buttons are named from Day1.
    static int Value(int day) {
        return ConfigManager::Instance()->gameCfg.extraFeatureConfig.dailyRewardCoinRewardValues[day];
    }
    // Needs an open popup, as does StatusOf: both go through Instance(). Index 6 is the seventh
    // day.
    bool GiftShown() { return PopupDailyReward::Instance()->dailyRewardItems[6]->gift->ActiveInHierarchy(); }
    DailyRewardItem::Status StatusOf(int day) {
        return PopupDailyReward::Instance()->dailyRewardItems[day]->GetStatus();
    }
};

}  // namespace

TEST_F(DailyPopup, AFreshSaveClaimsDayOneThenWaitsForTomorrow) {
    ASSERT_NE(PopupDailyReward::Show(), nullptr);
    EXPECT_TRUE(Shown("ClaimableHeader"));
    EXPECT_EQ(StatusOf(0), DailyRewardItem::Status::Claimable);
    EXPECT_EQ(StatusOf(1), DailyRewardItem::Status::NotClaimable);
    EXPECT_EQ(ui.Check("Day2"), engine::UiQueryStatus::NotInteractable);
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("Day1"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.gem, gems + Value(0));
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, gems + Value(0));
    EXPECT_EQ(stored->user.dailyRewardClaimedCount, 1);
    EXPECT_EQ(StatusOf(0), DailyRewardItem::Status::Claimed);
    EXPECT_EQ(StatusOf(1), DailyRewardItem::Status::NotClaimable);
    EXPECT_TRUE(Shown("NotClaimableHeader"));
    engine.Clock().SetLocal(At(2026, 12, 29, 22, 30, 15));
    // From 22:30:15 to midnight is 1 h 29 min 45 s, or 5385 seconds. The label leaves the seconds
    // out.
    EXPECT_EQ(PopupDailyReward::GetRemainTime(), 5385);
    evm->OnEverySecondTick.Dispatch();
    EXPECT_EQ(Text("Timer"), "Next in 1h 29m");
    PopupDailyReward::Instance()->dailyRewardItems[0]->Claim();  // a second press pays nothing
    EXPECT_EQ(gm->data.user.gem, gems + Value(0));
}

TEST_F(DailyPopup, AfterTheSeventhClaimEveryDayIsOpenAgain) {
    // Seven claims, the last one yesterday, put the player at slot 0 of a new week. The other days
    // must read as not yet claimable, with no claimed marks left from the week before.
    gm->data.user.dailyRewardClaimedCount = 7;
    gm->data.user.lastDailyRewardClaimTime = At(2026, 12, 28);
    ASSERT_NE(PopupDailyReward::Show(), nullptr);
    EXPECT_EQ(StatusOf(0), DailyRewardItem::Status::Claimable);
    for (int day = 1; day < 7; ++day) EXPECT_EQ(StatusOf(day), DailyRewardItem::Status::NotClaimable) << day;
}

TEST_F(DailyPopup, TheSeventhDayGivesThePetUntilOwnedThenGems) {
    // Count 6 makes the seventh slot the next one, and with no earlier claim date it is open at
    // once.
    gm->data.user.dailyRewardClaimedCount = 6;
    ASSERT_NE(PopupDailyReward::Show(), nullptr);
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(Shown("Day7Value"));
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("Day7"), engine::UiQueryStatus::Ok);
    // The pet replaces the gems, so the balance does not move.
    EXPECT_EQ(gm->data.user.gem, gems);
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{8});
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->petData.petUnlock, std::vector<int>{8});
    EXPECT_EQ(engine.GetTimeScale(), 0.0f);
    Seconds(3.7);
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    PopupDailyReward::Instance()->Close();
    Seconds(1);

    // 13 % 7 is 6, the seventh day again, and yesterday's date opens it. The pet is owned by now,
    // so the gem value is shown and paid.
    gm->data.user.dailyRewardClaimedCount = 13;
    gm->data.user.lastDailyRewardClaimTime = At(2026, 12, 28);
    ASSERT_NE(PopupDailyReward::Show(), nullptr);
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Text("Day7Value"), std::to_string(Value(6)));
    EXPECT_EQ(ui.Tap("Day7"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.gem, gems + Value(6));
}

TEST_F(DailyPopup, ASkipByAdOpensTheNextDayAtOnce) {
    ASSERT_NE(PopupDailyReward::Show(), nullptr);
    EXPECT_EQ(ui.Tap("Day1"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(StatusOf(1), DailyRewardItem::Status::NotClaimable);
    EXPECT_EQ(ui.Tap("BtnSkip"), engine::UiQueryStatus::Ok);
    // The wait lets the ad finish. The date stays the same, so it is the skip and not midnight
    // that opens the second day.
    Seconds(4);
    EXPECT_EQ(StatusOf(1), DailyRewardItem::Status::Claimable);
    EXPECT_EQ(ui.Tap("Day2"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.dailyRewardClaimedCount, 2);
}

TEST_F(DailyPopup, ClosingShowsTheExitAd) {
    ASSERT_NE(PopupDailyReward::Show(), nullptr);
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    Seconds(0.2);
    EXPECT_EQ(PopupDailyReward::Instance(), nullptr);
    // The exit ad is asked for under its own placement name, after a short wait following the
    // close.
    EXPECT_TRUE(AdShown("ExitDailyLogin"));
    EXPECT_TRUE(gm->playerCanMove);
}

namespace {

class OnlinePopup : public MetaFixture {
protected:
    void SetUp() override { Start(); }
    // Puts the last claim 400 seconds back, longer than the wait. The stamp is on the engine's
    // running time, so in a young run it is negative, which does no harm because just the
    // difference counts.
    void GiftReady() { gm->lastClaimOnlineGiftTime = static_cast<float>(engine.GetTime().time - 400); }
};

}  // namespace

TEST_F(OnlinePopup, WaitsWithATimerThenPaysOnceAndRestartsTheClock) {
    ASSERT_NE(PopupOnlineReward::Show(), nullptr);
    EXPECT_FALSE(PopupOnlineReward::Instance()->Claimable());
    EXPECT_TRUE(Shown("NotClaimableRoot"));
    EXPECT_FALSE(Shown("ClaimableRoot"));
    // The exact text depends on how long the start took, so the label is merely checked for not
    // being empty.
    EXPECT_NE(Text("Timer"), "");
    GiftReady();
    // The open popup looks again at each tick, so it turns claimable without being closed and
    // shown anew.
    evm->OnEverySecondTick.Dispatch();
    EXPECT_TRUE(Shown("ClaimableRoot"));
    Seconds(0.5);  // the pop-in
    double money = gm->data.user.money;
    EXPECT_EQ(ui.Tap("BtnClaim"), engine::UiQueryStatus::Ok);
    EXPECT_DOUBLE_EQ(gm->data.user.money, money + 200);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_DOUBLE_EQ(stored->user.money, money + 200);
    EXPECT_EQ(PopupOnlineReward::Instance(), nullptr);
    // The claim restarts the wait. The margin below the full 300 seconds allows for rounding and
    // frames.
    EXPECT_GT(PopupOnlineReward::GetRemainTime(), 290);
}

TEST_F(OnlinePopup, TheAdTriplesTheGift) {
    GiftReady();
    ASSERT_NE(PopupOnlineReward::Show(), nullptr);
    EXPECT_TRUE(Shown("ClaimableRoot"));
    Seconds(0.5);
    double money = gm->data.user.money;
    EXPECT_EQ(ui.Tap("BtnClaimAds"), engine::UiQueryStatus::Ok);
    Seconds(4);
    // Three times the plain gift of 200.
    EXPECT_DOUBLE_EQ(gm->data.user.money, money + 600);
    EXPECT_EQ(PopupOnlineReward::Instance(), nullptr);
}

TEST_F(MetaFixture, TheOfferPaysTwiceTheGemChestBehindAnAd) {
    // The plain fixture is used here without a SetUp of its own, so the run has to be started in
    // the test.
    Start();
    gm->data.user.gemInChest = 5;
    ASSERT_NE(PopupOfferReward::Show(), nullptr);
    EXPECT_EQ(Text("TextReward"), "+ 10 Gem");
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("BtnClaim"), engine::UiQueryStatus::Ok);
    Seconds(3.5);
    EXPECT_EQ(gm->data.user.gem, gems + 10);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, gems + 10);
    // The offer takes its amount from the chest, 2 * 5 = 10, but does not empty it.
    EXPECT_EQ(gm->data.user.gemInChest, 5);
    EXPECT_TRUE(PopupOfferReward::Instance()->claimed);
    // The popup stays open for a while after paying, so the button can still be pressed, and the
    // claimed flag stops a second payment. The popup closes without a further press.
    PopupOfferReward::Instance()->ButtonClaim();  // claimed: nothing more
    Seconds(2.5);
    EXPECT_EQ(gm->data.user.gem, gems + 10);
    EXPECT_EQ(PopupOfferReward::Instance(), nullptr);
}
