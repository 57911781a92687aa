/*
 * Checks when each shortcut button shows its notification badge. A test writes the stamp, currency
 * or counter behind the badge into the live game data, then calls Badge(), which refreshes the
 * button directly instead of waiting for its periodic tick. No frame is stepped between the two,
 * so limits can be tested to the second. The last test covers the tick itself and the refresh on
 * enabling.
 */
#include "ShortcutFixture.h"
#include "game/hud/OnlineRewardButton.h"

namespace shortcuttest {
namespace {

class ShortcutBadge : public ShortcutFixture {
protected:
    void SetUp() override {
        Start(kDoneSave);
        Seconds(1.5);  // the group comes in one button after the other
    }
    // The badge of the button as its refresh leaves it.
    bool Badge(const std::string& button) {
        Button(button)->Refresh();
        // The badge object is found by name: the button's name followed by "Notif".
        return Shown(button + "Notif");
    }
};

TEST_F(ShortcutBadge, EveryShortcutIsLabelledAndShownOnceTheHubStepsAreDone) {
    // Each label is read from the button's child called "Text".
    const std::pair<const char*, const char*> labels[] = {
        {"BtnChestGem", "Gems"},        {"BtnChestCoin", "Coins"},    {"BtnDailyReward", "Daily"},
        {"BtnLuckyWheel", "Wheel"},     {"BtnLeaderboard", "Ranks"},  {"BtnOnlineReward", "Gift"},
        {"BtnUpgradeWeapon", "Weapon"}, {"BtnUpgradeArmor", "Armor"}, {"BtnShopPet", "Pets"},
        {"BtnGoDate", "Girl"},          {"BtnGoGate", "Gate"}};
    for (auto& [name, label] : labels) {
        EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(Text(std::string(name) + "/Text"), label);
    }
}

TEST_F(ShortcutBadge, AChestReadyThisVerySecondShowsItsBadge) {
    // Time left is the interval minus the age of the stamp, so an age one second short of the
    // interval leaves 1 s and an equal age leaves 0 s.
    gm->data.user.lastRewardCoinChess = Ago(Features().freeCoinChess - 1);
    EXPECT_FALSE(Badge("BtnChestCoin")) << "one second left";
    gm->data.user.lastRewardCoinChess = Ago(Features().freeCoinChess);
    EXPECT_TRUE(Badge("BtnChestCoin")) << "0 s left: ready";
    gm->data.user.lastRewardDiamondChess = Ago(Features().freeDiamondChess);
    EXPECT_TRUE(Badge("BtnChestGem"));
    gm->data.user.lastRewardDiamondChess = Ago(10);
    EXPECT_FALSE(Badge("BtnChestGem"));
}

TEST_F(ShortcutBadge, TheWheelNeedsItsSpinTimePassedBeyondZero) {
    // Stricter than the chests: an age equal to the interval leaves 0 s and is still refused; one
    // second more is accepted.
    gm->data.user.lastFreeSpinTime = Ago(Features().freeSpinInterval);
    EXPECT_FALSE(Badge("BtnLuckyWheel")) << "0 s left is not yet ready";
    gm->data.user.lastFreeSpinTime = Ago(Features().freeSpinInterval + 1);
    EXPECT_TRUE(Badge("BtnLuckyWheel"));
}

TEST_F(ShortcutBadge, TheOnlineButtonCountsDownAndReadsClaimOnceTheGiftIsDue) {
    // This button counts in engine time, not on the wall clock as the chests do, so the stamps are
    // plain floats.
    const float now = static_cast<float>(engine.GetTime().time);
    const int interval = Features().onlineRewardInterval;
    // Time left is stamp + interval - now, here 65 s, which reads as 01:05.
    gm->lastClaimOnlineGiftTime = now - static_cast<float>(interval) + 65;
    EXPECT_FALSE(Badge("BtnOnlineReward"));
    EXPECT_EQ(Text("OnlineTimer"), "01:05");
    gm->lastClaimOnlineGiftTime = now - static_cast<float>(interval);
    EXPECT_FALSE(Badge("BtnOnlineReward")) << "no badge for the second it reaches zero";
    EXPECT_EQ(Text("OnlineTimer"), "00:00");
    // Two seconds past due: the text turns to Claim and the badge appears together.
    gm->lastClaimOnlineGiftTime = now - static_cast<float>(interval) - 2;
    EXPECT_TRUE(Badge("BtnOnlineReward"));
    EXPECT_EQ(Text("OnlineTimer"), "Claim");
}

TEST_F(ShortcutBadge, TheDateBadgeWaitsForTheNpcCooldown) {
    // Leaves 845 s of the cooldown; the second stamp leaves 0 s, which is enough here as it is for
    // the chests.
    gm->data.user.lastDateNPC = Ago(game::PlayScreen::kNpcCooldownSeconds - 845);
    EXPECT_FALSE(Badge("BtnGoDate"));
    gm->data.user.lastDateNPC = Ago(game::PlayScreen::kNpcCooldownSeconds);
    EXPECT_TRUE(Badge("BtnGoDate"));
}

TEST_F(ShortcutBadge, TheSmithBadgesNeedTheGemsOfTheNextTierAndStayOffAtTheLast) {
    auto* cfg = game::ConfigManager::Instance();
    ASSERT_GE(cfg->weapon.equimentInfors.size(), 2u);
    // At index 0 the next tier is entry 1, so its moneyUnlock is the price: one gem short keeps
    // the badge off, the exact amount turns it on.
    gm->data.weapon.currentSelectedIndex = 0;
    gm->data.user.gem = cfg->weapon.equimentInfors[1].moneyUnlock - 1;
    EXPECT_FALSE(Badge("BtnUpgradeWeapon"));
    gm->data.user.gem = cfg->weapon.equimentInfors[1].moneyUnlock;
    EXPECT_TRUE(Badge("BtnUpgradeWeapon"));
    // More than a billion gems, so a missing badge below can't come from a lack of gems.
    gm->data.user.gem = 1 << 30;
    gm->data.weapon.currentSelectedIndex = static_cast<int>(cfg->weapon.equimentInfors.size()) - 1;
    EXPECT_FALSE(Badge("BtnUpgradeWeapon")) << "no tier after the last";
    gm->data.armor.currentSelectedIndex = static_cast<int>(cfg->armor.equimentInfors.size()) - 1;
    EXPECT_FALSE(Badge("BtnUpgradeArmor"));
    // Same gems, lower tier: the index alone brings the badge back.
    gm->data.armor.currentSelectedIndex = 0;
    EXPECT_TRUE(Badge("BtnUpgradeArmor"));
}

TEST_F(ShortcutBadge, TheLeaderboardBadgeShowsWhileFightsAreLeftToday) {
    gm->data.user.currentFightNumToday = 0;
    gm->data.user.lastFightTour = engine.Clock().Now();
    // A win streak could offer a reward to claim, which would light the badge for another reason.
    gm->data.user.hightestWinStreak = 0;
    EXPECT_FALSE(Badge("BtnLeaderboard")) << "no fight left and nothing to claim";
    // Two full days back falls on an earlier date whatever the hour; the stored fight count is not
    // touched.
    gm->data.user.lastFightTour = Ago(86400 * 2);
    EXPECT_TRUE(Badge("BtnLeaderboard")) << "a new day gives the fights back";
}

TEST_F(ShortcutBadge, TheTickRefreshesOnlyEnabledButtonsAndEnablingRefreshesAtOnce) {
    auto& chest = Button("BtnChestCoin")->GetGameObject();
    gm->data.user.lastRewardCoinChess = Ago(10);
    // Slightly over a second, so that one tick falls inside the wait.
    Seconds(1.1);
    EXPECT_FALSE(Shown("BtnChestCoinNotif"));
    gm->data.user.lastRewardCoinChess = Ago(Features().freeCoinChess + 5);
    Seconds(1.1);
    EXPECT_TRUE(Shown("BtnChestCoinNotif")) << "the next tick shows it";

    // Switched off while its badge is on; the stamp below then makes the chest not ready, so a
    // stray refresh would show as the badge going off.
    chest.SetActive(false);
    gm->data.user.lastRewardCoinChess = Ago(10);
    Seconds(2.1);
    auto* badge = engine.FindObjectByName("BtnChestCoinNotif", true);
    ASSERT_NE(badge, nullptr);
    // ActiveSelf reads the badge's own flag, which stays readable while the button is inactive.
    EXPECT_TRUE(badge->ActiveSelf()) << "a disabled button does not refresh";
    chest.SetActive(true);
    // No frame runs after SetActive(true), so the refresh must happen inside that call.
    EXPECT_FALSE(badge->ActiveSelf()) << "enabled: refreshed at once";
}

}  // namespace
}  // namespace shortcuttest
