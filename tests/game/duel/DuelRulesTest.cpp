// The duel's numbers without a scene: the opponent's stats and their caps, the attack draw, the
// power bar's steps, the end cards' and ladder's rewards and the fight quota's day.
#include <gtest/gtest.h>

#include "content/config/ConfigLoader.h"
#include "engine/core/Engine.h"
#include "game/modes/duel/DuelRules.h"

namespace game {
namespace {

// A local date and time; months count from 1, and parts left out are zero, so a bare date means
// midnight.
engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::DateTime::FromCivil({y, mo, d, h, mi, s, 0}, engine::DateTimeKind::Local);
}

// Works on the real configuration with two parameter sets replaced, so the expected levels and
// health hold while the tiers' multipliers still come from the content.
class OpponentStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The records are copied into the fixture, so the changes below stay out of the loaded
        // configuration.
        _cfg = ConfigLoader::EnsureLoaded()->Records();
        _cfg.pramConfig.npcParamConfig = {10, 2, 0};
        _cfg.pramConfig.playerHeathParamConfig = {40, 1.05f, 1.2f};
    }
    // Reads the multiplier from the same records the rules use, so the expectations follow the
    // content. A tier out of range throws.
    double Armor(int tier) const {
        return _cfg.armor.equimentInfors.at(static_cast<size_t>(tier)).multiplierA;
    }
    double Weapon(int tier) const {
        return _cfg.weapon.equimentInfors.at(static_cast<size_t>(tier)).multiplierA;
    }
    engine::Engine _engine;
    ConfigRecords _cfg;
};

// A tier lasts five wins: counts 0 and 4 give tier 0, and 5 gives tier 1.
TEST_F(OpponentStatsTest, LevelTierAndHealthFollowTheWinCount) {
    OpponentStats first = DuelRules::TournamentStats(_cfg, 0);
    EXPECT_EQ(first.level, 14);
    EXPECT_EQ(first.tier, 0);
    EXPECT_DOUBLE_EQ(first.health, 103 * Armor(0));
    EXPECT_DOUBLE_EQ(first.dmg, _cfg.pramConfig.playerDmgParamConfig.PlayerCurve(14) * Weapon(0));
    EXPECT_EQ(DuelRules::TournamentStats(_cfg, 4).tier, 0);
    OpponentStats sixth = DuelRules::TournamentStats(_cfg, 5);
    EXPECT_EQ(sixth.level, 94);
    EXPECT_EQ(sixth.tier, 1);
    // From the armour tier on top of the level's health of 4159, the sixth opponent gets a further
    // factor of 1.5, which the first one lacks.
    EXPECT_DOUBLE_EQ(sixth.health, 1.5 * 4159 * Armor(1));
}

// Counts up to the largest int must neither index past the last tier nor wrap the level to zero or
// below.
TEST_F(OpponentStatsTest, AWinCountPastTheTiersKeepsTheLastTierAndAFiniteLevel) {
    const int last = static_cast<int>(_cfg.armor.equimentInfors.size()) - 1;
    for (int n : {50, 1000, 100000, INT32_MAX}) {
        OpponentStats s = DuelRules::TournamentStats(_cfg, n);
        EXPECT_EQ(s.tier, last) << n;
        EXPECT_GT(s.level, 0) << n;
    }
}

// The index is fights / 5, at most count - 1: 17 fights give 3, cut to 2 when there are three
// opponents. With no opponents it is -1, so a caller has to check before indexing.
TEST(DuelRules, TheOpponentIndexIsCappedAtTheLastOpponent) {
    struct Case {
        int fights, count, index;
    } cases[] = {{0, 6, 0},  {4, 6, 0},  {5, 6, 1},      {17, 3, 2},
                 {29, 6, 5}, {30, 6, 5}, {100000, 6, 5}, {0, 0, -1}};
    for (auto c : cases)
        EXPECT_EQ(DuelRules::OpponentIndex(c.fights, c.count), c.index) << c.fights << " of " << c.count;
}

// Of the draws 0 to 99, the two kicks get 33 each and the punch 34; the cases sit on both sides of
// each border.
TEST(DuelRules, TheDrawPicksTheAttack) {
    struct Case {
        int draw;
        const char* trigger;
    } cases[] = {{0, "Kick"}, {32, "Kick"}, {33, "Kick2"}, {65, "Kick2"}, {66, "Punch"}, {99, "Punch"}};
    for (auto c : cases) EXPECT_EQ(DuelRules::AttackTrigger(c.draw), c.trigger) << c.draw;
}

// A quarter's upper end still belongs to the lower step: 25 gives 1, and just above it gives 1.5.
TEST(DuelRules, ThePowerBarMultiplierStepsAtEachQuarter) {
    struct Case {
        float percent, mul;
    } cases[] = {{0, 1},      {25, 1}, {25.01f, 1.5f}, {50, 1.5f},
                 {50.01f, 2}, {75, 2}, {75.01f, 2.5f}, {100, 2.5f}};
    for (auto c : cases) EXPECT_EQ(DuelRules::DamageMultiplier(c.percent), c.mul) << c.percent;
}

TEST(DuelRules, EndCardAndLadderRewards) {
    // Income 4 x 3 x 6 wins. The fifth win pays a flat 10 instead, and a challenger win pays 4 x 3
    // whatever the count.
    EXPECT_EQ(DuelRules::WinReward(true, 6, 4, 3), 72);
    EXPECT_TRUE(DuelRules::WinPaysGems(true, 5));
    EXPECT_EQ(DuelRules::WinReward(true, 5, 4, 3), 10);
    EXPECT_FALSE(DuelRules::WinPaysGems(false, 5));
    EXPECT_EQ(DuelRules::WinReward(false, 5, 4, 3), 12);
    // Half the income for each fight, the lost one included: 2 x (2 + 1) = 6. Outside the
    // tournament it is half the income once, rounded up.
    EXPECT_EQ(DuelRules::LoseReward(true, 2, 4), 6);
    EXPECT_EQ(DuelRules::LoseReward(false, 2, 5), 3);  // ceil(2.5)
    // Step 3 pays income 4 x 3 x 3 = 36, and step 5 a flat 10.
    EXPECT_EQ(DuelRules::LadderReward(3, 4), 36);
    EXPECT_EQ(DuelRules::LadderReward(5, 4), 10);
}

TEST(DuelRules, RewardsOfALargeIncomeDoNotWrap) {
    // An income past what 32 bits hold, as a long-played save reaches.
    const double income = 3e12;
    // About 1.9e22, beyond 64-bit integers too, so the product has to be formed in floating point.
    EXPECT_DOUBLE_EQ(DuelRules::WinReward(true, 2147483646, income, 3), income * 3 * 2147483646.0);
    EXPECT_DOUBLE_EQ(DuelRules::LadderReward(4, income), income * 12);
    EXPECT_DOUBLE_EQ(DuelRules::WinReward(false, 0, income, 3), income * 3);
    // The loss counts one fight more than the wins, and 2147483647 + 1 does not fit an int; a
    // wrapped count would make the reward negative.
    EXPECT_GT(DuelRules::LoseReward(true, 2147483647, income), 0);
}

// The whole date decides, not the hours passed or the day number alone: one second across midnight
// resets, while 31 January to 1 February resets although the day number falls. A clock set back
// never does.
TEST(DuelRules, TheQuotaResetsOnALaterCalendarDateOnly) {
    struct Case {
        const char* what;
        engine::DateTime now, last;
        bool reset;
    } cases[] = {
        {"a fresh save", At(2026, 12, 29, 10), engine::DateTime::MinValue(), true},
        {"later the same day", At(2026, 12, 29, 23, 59, 59), At(2026, 12, 29, 0, 0, 1), false},
        {"the next day", At(2026, 12, 30, 0, 0, 0), At(2026, 12, 29, 23, 59, 59), true},
        {"31 Jan to 1 Feb", At(2026, 2, 1, 9), At(2026, 1, 31, 22), true},
        {"31 Dec to 1 Jan", At(2027, 1, 1, 9), At(2026, 12, 31, 22), true},
        {"a clock set back a day", At(2026, 12, 28, 12), At(2026, 12, 29, 10), false},
        {"a clock set back to an earlier month with a later day", At(2026, 11, 30, 12), At(2026, 12, 29, 10),
         false},
        {"a clock set back a year", At(2025, 12, 31, 12), At(2026, 1, 1, 10), false},
    };
    for (const auto& c : cases) EXPECT_EQ(DuelRules::IsNewFightDay(c.now, c.last), c.reset) << c.what;
}

// 22:30 leaves 1.5 hours, 5400 s. At midnight itself the answer is a full day, not 0.
TEST(DuelRules, SecondsToMidnight) {
    EXPECT_EQ(DuelRules::SecondsToMidnight(At(2026, 12, 29, 22, 30, 0)), 5400);
    EXPECT_EQ(DuelRules::SecondsToMidnight(At(2026, 12, 31, 23, 59, 59)), 1);
    EXPECT_EQ(DuelRules::SecondsToMidnight(At(2026, 12, 29, 0, 0, 0)), 86400);
}

}  // namespace
}  // namespace game
