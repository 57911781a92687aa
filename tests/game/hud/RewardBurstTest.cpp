/*
 * Checks how a reward is cut into shares, flown to the counter as icons and credited as each icon
 * lands. The first tests call the split function alone; the rest boot a stage, stop the fight and
 * send claim or kill events. The fixture records the time and total of each currency change, and
 * Steps turns the totals back into single credits. Several tests interrupt a burst and require
 * that its whole sum is still credited once and saved.
 */
#include <cmath>

#include "HudFixture.h"
#include "game/hud/ClaimFx.h"
#include "game/hud/GemClaimFx.h"
#include "game/hud/MoneyClaimFx.h"

namespace hudtest {
namespace {

using game::ClaimFx;

// Each share is the whole part of value / loops and the last takes what remains: 1234 in 10 gives
// nine times 123, or 1107, and then 127. A value below 1 or a loop count below 1 gives no shares.
TEST(RewardSplit, WholeSharesWithTheRestOnTheLastIcon) {
    struct Case {
        double value;
        int loops;
        std::vector<double> shares;
    } cases[] = {
        {1234, 10, {123, 123, 123, 123, 123, 123, 123, 123, 123, 127}},
        {25, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {7, 7, {1, 1, 1, 1, 1, 1, 1}},
        {3, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        {999.9, 1, {999}},  // the fraction is dropped
        {0, 10, {}},
        {-50, 10, {}},
        {0.5, 10, {}},
        {50, 0, {}},
        {50, -3, {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(ClaimFx::Split(c.value, c.loops), c.shares) << c.value << " in " << c.loops;
}

TEST(RewardSplit, AmountsPastThirtyTwoBitsStillAddUp) {
    // The amounts lie past the signed 32-bit range, and the last two past the signed 64-bit range
    // too, so a split that went through integers would fail.
    for (double value : {3e9, 2147483648.0 * 3 + 7, 9.5e18, 1e300}) {
        auto shares = ClaimFx::Split(value, 10);
        ASSERT_EQ(shares.size(), 10u);
        double sum = 0;
        for (double s : shares) sum += s;
        EXPECT_EQ(sum, std::floor(value)) << value;
        // Allows the shares to be one lower than the exact tenth. At 1e300 a double cannot hold
        // that one, so there the share must not be lower at all.
        EXPECT_GE(shares.front(), std::floor(value / 10) - 1) << value;
    }
    EXPECT_EQ(ClaimFx::Split(3e9, 10).front(), 3e8);
}

class Burst : public HudFixture {
protected:
    // With the avatar out of the fight no kill pays coins, so the recorded changes come from the
    // test's own events.
    void SetUp() override {
        Start();
        StopTheFight();
    }
};

TEST_F(Burst, ACoinRewardFliesInTenIconsEachCreditingItsShareOnArrival) {
    const double before = gm->data.user.money;
    const double start = Now();
    evm->OnClaimMoney.Dispatch(1234, nullptr);
    EXPECT_EQ(Text("MoneyReward"), "+1.23K");
    EXPECT_EQ(gm->data.user.money, before) << "nothing is credited before an icon lands";
    Seconds(2);
    ASSERT_EQ(moneyChanges.size(), 10u);
    EXPECT_EQ(Steps(moneyChanges, before),
              (std::vector<double>{123, 123, 123, 123, 123, 123, 123, 123, 123, 127}));
    // Icons leave 0.05 seconds apart and fly for 0.7, so icon 9 lands at 1.15, well inside the 2
    // seconds waited. The tolerance covers landing on a whole frame.
    for (size_t i = 0; i < moneyChanges.size(); ++i)
        EXPECT_NEAR(moneyChanges[i].first - start, 0.05 * i + 0.7, 0.04) << "icon " << i;
    EXPECT_EQ(gm->data.user.money, before + 1234);
    EXPECT_EQ(Stored()->user.money, before + 1234) << "saved once the last share landed";
    EXPECT_FALSE(Shown("MoneyReward")) << "the label hides after the burst";
}

TEST_F(Burst, AFractionOfACoinIsDroppedWhileTheLabelRoundsIt) {
    const double before = gm->data.user.money;
    evm->OnClaimMoney.Dispatch(999.9, nullptr);
    EXPECT_EQ(Text("MoneyReward"), "+1000");
    Seconds(2);
    EXPECT_EQ(gm->data.user.money, before + 999);
}

TEST_F(Burst, TheCounterRollsToTheTotalWithinAFifthOfASecondOfTheLastIcon) {
    // Starting from zero makes the final counter text equal to the reward's own short form.
    gm->data.user.money = 0;
    evm->OnClaimMoney.Dispatch(1234, nullptr);
    while (moneyChanges.size() < 10) engine.Step(1 / 60.f);
    EXPECT_NE(Text("MoneyText"), "1.23K") << "still rolling as the last icon lands";
    Seconds(0.21);
    EXPECT_EQ(Text("MoneyText"), "1.23K");
}

TEST_F(Burst, ARefusedSpendLeavesTheCounterRollingToTheSavedTotal) {
    gm->data.user.money = 0;
    gm->AddMoney(5000);
    Seconds(0.1);  // half way through the roll
    EXPECT_FALSE(gm->SpendMoney(1e12));
    // Together with the 0.1 before the refused spend this is 0.25 seconds, past the fifth of a
    // second a roll takes. The refusal must neither stop the roll nor change its target.
    Seconds(0.15);
    EXPECT_EQ(Text("MoneyText"), "5K");
    EXPECT_EQ(gm->data.user.money, 5000);
}

TEST_F(Burst, GemRewardsUseOneIconPerGemUpToTen) {
    struct Case {
        // 25 gems are capped at ten icons, 7 give seven icons of one gem, and zero or a negative
        // amount gives no icon.
        int gems;
        std::vector<double> shares;
    } cases[] = {{25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}}, {7, {1, 1, 1, 1, 1, 1, 1}}, {0, {}}, {-4, {}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.gems);
        // Cleared so that Steps sees the changes of this case alone, measured from the gems held
        // before it.
        gemChanges.clear();
        const int before = gm->data.user.gem;
        evm->OnClaimGem.Dispatch(c.gems, nullptr);
        Seconds(2);
        EXPECT_EQ(Steps(gemChanges, before), c.shares);
        EXPECT_EQ(gm->data.user.gem, before + std::max(c.gems, 0)) << "never a debit";
    }
}

TEST_F(Burst, AQuitMidBurstCreditsAndSavesWhatWasStillFlying) {
    const double before = gm->data.user.money;
    evm->OnClaimMoney.Dispatch(3e9, nullptr);
    // By the landing times above, icons 0 and 1 are down and icon 2 is due about now. The two
    // checks below make sure the quit really falls in mid-burst.
    Seconds(0.8);  // the first icons have landed, the rest are in the air or not out yet
    ASSERT_GT(moneyChanges.size(), 0u);
    ASSERT_LT(moneyChanges.size(), 10u);
    engine.Quit();
    // No frame runs after Quit, so the remaining shares have to be credited and saved inside it.
    EXPECT_EQ(gm->data.user.money, before + 3e9);
    EXPECT_EQ(Stored()->user.money, before + 3e9);
}

TEST_F(Burst, SwitchingTheHudOffOrChangingSceneCreditsWhatIsInFlight) {
    const double before = gm->data.user.money;
    evm->OnClaimMoney.Dispatch(500, nullptr);
    // The first icon lands at 0.7 seconds, so none has paid yet and switching the screen off has
    // to credit the full 500.
    Seconds(0.3);
    game::PlayScreen::Instance()->GetGameObject().SetActive(false);
    EXPECT_EQ(gm->data.user.money, before + 500);
    EXPECT_EQ(Stored()->user.money, before + 500);
    game::PlayScreen::Show();
    // Long enough for a leftover icon to land, which would show up as a second credit.
    Seconds(2);
    EXPECT_EQ(gm->data.user.money, before + 500) << "no share credited twice";

    const int gems = gm->data.user.gem;
    evm->OnClaimGem.Dispatch(9, nullptr);
    Seconds(0.2);
    // The event alone must settle the burst; no scene is loaded here, and the gems are checked
    // before another frame.
    evm->OnStartLoadScene.Dispatch();
    EXPECT_EQ(gm->data.user.gem, gems + 9);
    Seconds(2);
    EXPECT_EQ(gm->data.user.gem, gems + 9);
}

TEST_F(Burst, AKilledEnemyDropsACoinWorthTheIncomeThatLandsInTheCounter) {
    gm->data.playerData.income = 4;
    const double before = gm->data.user.money;
    const double start = Now();
    evm->OnKillEnemy.Dispatch();
    auto* coin = engine.FindObjectByName("CoinKill(Clone)");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetTransform().Find("Text")->GetComponent<engine::Label>()->GetText(), "+4");
    Seconds(2);
    ASSERT_EQ(moneyChanges.size(), 1u);
    EXPECT_EQ(gm->data.user.money, before + 4);
    // A kill's coin pays 1.25 seconds after the kill, later than the 0.7 of a claimed reward's
    // first icon.
    EXPECT_NEAR(moneyChanges[0].first - start, 0.7 + 0.05 + 0.5, 0.04);
    EXPECT_EQ(engine.FindObjectByName("CoinKill(Clone)"), nullptr) << "gone once landed";
}

}  // namespace
}  // namespace hudtest
