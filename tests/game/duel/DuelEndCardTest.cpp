// The win and lose cards after a duel in the booted arena, with an income of 4: their numbers, the
// delayed buttons, the bonus bar's zones and the way back to the hub.
#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "engine/tween/Tween.h"
#include "game/hud/PlayScreen.h"
#include "game/modes/duel/PopupFightWin.h"
#include "game/modes/duel/SlapBar.h"

namespace dueltest {

namespace {
// Splices `user` into the JSON as it stands: it must be one or more key and value pairs without
// outer braces, such as "currentFight":4. An empty string would leave a trailing comma.
std::string SaveWith(const std::string& user) {
    return R"({"user":{"firstRename":true,"totalLv":3,)" + user + R"(},"playerData":{"income":4.0}})";
}
}  // namespace

class DuelEndCard : public DuelFixture {
protected:
    // Holds the bar's arrow at local x and lets the bar read it.
    void HoldArrow(float x) {
        auto* arrow = engine.FindObjectByName("Arrow");
        ASSERT_NE(arrow, nullptr);
        // The running sweep would move the arrow away again in the step below, so it is stopped
        // before x is set.
        engine::Tween::KillTweensOf(arrow->GetTransform());
        arrow->GetTransform().localPosition.x = x;
        engine.Step(kFrame);
    }
    void BackInHub() {
        // Waits for the scene and its play screen, because the scene alone may be there first.
        ASSERT_TRUE(RunUntil([&] { return SceneIs("Gameplay") && game::PlayScreen::Instance(); }, 30));
    }
};

// Four wins are saved, so this one is the fifth. It pays a flat 10 gems, doubled to 20 as the
// bonus, whatever the income.
TEST_F(DuelEndCard, TheFifthTournamentWinPaysGems) {
    BootHub(SaveWith("\"currentFight\":4"));
    LoadDuel(true);
    WinDuel();
    ASSERT_TRUE(Shown("PopupFightWin"));
    EXPECT_EQ(Text("MoneyReward"), "+10");
    EXPECT_EQ(Text("BonusReward"), "20");
    EXPECT_TRUE(Active("GemIcon"));
    EXPECT_FALSE(Active("CoinIcon"));
}

TEST_F(DuelEndCard, TheSixthWinShowsSeventyTwoCoinsAndClaimingSavesThemAtOnce) {
    BootHub(SaveWith("\"currentFight\":5"));
    LoadDuel(true);
    WinDuel();
    // Income 4 x 3 x 6 wins = 72 coins, and twice that as the bonus.
    EXPECT_EQ(Text("MoneyReward"), "72");
    EXPECT_EQ(Text("BonusReward"), "144");
    EXPECT_TRUE(Active("CoinIcon"));
    EXPECT_FALSE(Active("GemIcon"));
    const double money = gm->data.user.money;
    // The card's buttons come with a delay, so the tap has to wait for them.
    Seconds(2.5f);
    ASSERT_EQ(ui.Tap("BtnClaim"), engine::UiQueryStatus::Ok);
    EXPECT_DOUBLE_EQ(Stored().user.money, money + 72) << "written as it is credited";
    BackInHub();
    // The same sum after the return shows that the way back pays nothing more.
    EXPECT_DOUBLE_EQ(gm->data.user.money, money + 72);
}

struct Zone {
    float x;
    int gems;
};
class DuelBonusZone : public DuelEndCard, public ::testing::WithParamInterface<Zone> {};

// The base reward is 10 gems and the zone multiplies it: distance 300 gives x2, 200 gives x3 and 0
// gives x5. The -300 case shows that the side of the centre does not matter.
TEST_P(DuelBonusZone, TheFifthWinsBonusPaysTheZoneUnderTheArrow) {
    BootHub(SaveWith("\"currentFight\":4"));
    LoadDuel(true);
    WinDuel();
    Seconds(2.5f);
    HoldArrow(GetParam().x);
    const int gems = gm->data.user.gem;
    // The rewarded outcome has to be set before the tap that asks for it.
    Sdk("rewarded", "earn");
    ASSERT_EQ(ui.Tap("BtnBonus"), engine::UiQueryStatus::Ok);
    BackInHub();
    EXPECT_EQ(gm->data.user.gem, gems + GetParam().gems);
    EXPECT_EQ(Stored().user.gem, gems + GetParam().gems);
}

INSTANTIATE_TEST_SUITE_P(X2X3X5, DuelBonusZone,
                         ::testing::Values(Zone{-300, 20}, Zone{200, 30}, Zone{0, 50}));

TEST_F(DuelEndCard, AChallengerWinPaysTheRewardMultiplier) {
    BootHub(SaveWith("\"currentFight\":2"));
    // Income 4 x multiplier 3 = 12; the two saved wins play no part. LoadChallenger leaves the
    // multiplier as set here.
    gm->rewardMul = 3;
    LoadChallenger(5, 60);
    WinDuel();
    EXPECT_EQ(Text("MoneyReward"), "+12");
    EXPECT_EQ(Text("BonusReward"), "+24");
}

// Two saved wins make this the third fight: half of 4, times 3, is 6.
TEST_F(DuelEndCard, ATournamentLossPaysHalfTheIncomePerFightAndTheButtonsWait) {
    BootHub(SaveWith("\"currentFight\":2"));
    LoadDuel(true);
    Seconds(4.2f);
    KnockOut(Avatar());
    ASSERT_TRUE(RunUntil([&] { return Shown("PopupFightLose"); }, 3));
    EXPECT_EQ(Text("MoneyReward"), "+6");
    EXPECT_EQ(Text("BonusReward"), "12");
    // The wait counts from the frame the card appears: still hidden at 2.4 s, there at 2.5 s.
    Seconds(2.4f);
    EXPECT_FALSE(Active("TapToButton"));
    Seconds(0.1f);
    EXPECT_TRUE(Active("TapToButton"));
    const double money = gm->data.user.money;
    ASSERT_EQ(ui.Tap("BtnBack"), engine::UiQueryStatus::Ok);
    EXPECT_DOUBLE_EQ(Stored().user.money, money + 6);
    BackInHub();
}

TEST_F(DuelEndCard, ClosingTheWinCardLeavesForTheHubWithoutAReward) {
    BootHub(SaveWith("\"currentFight\":1"));
    LoadDuel(true);
    WinDuel();
    Seconds(2.5f);
    // Read after the win, so the test measures what closing the card adds: nothing.
    const double money = gm->data.user.money;
    ASSERT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    BackInHub();
    EXPECT_DOUBLE_EQ(gm->data.user.money, money);
}

// Pins the edges: 380, the sweep's end, still gives 2, while exactly 250, exactly 100 and anything
// past the end, such as 381, give 5.
TEST(SlapBarZones, TheArrowsDistanceFromTheCentrePicksTheFactor) {
    // Borders as the cards lay them out: sweep end 380, x2|x3 at 250, x3|x5 at 100.
    struct Case {
        double p;
        int factor;
    } cases[] = {{380, 2}, {250.5, 2}, {250, 5}, {249, 3}, {100.5, 3}, {100, 5}, {0, 5}, {381, 5}};
    for (auto c : cases) EXPECT_EQ(game::SlapBar::ZoneFactor(c.p, 380, 250, 100), c.factor) << c.p;
}

}  // namespace dueltest
