// A duel played in the booted arena: the countdown, the taps and the power bar, the opponent's
// cadence, and the settlement written to the save.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "DuelFixture.h"
#include "engine/ui/Image.h"

namespace dueltest {

namespace {
// One entry for each change of the countdown's text, with the sounds started since the screen was
// shown.
struct Change {
    double at;  // seconds since the screen was shown
    std::string text;
    size_t counts, whistles;
};
}  // namespace

TEST_F(DuelFixture, TheCountdownRunsFromTheScreenAndReleasesTheTapsAtFight) {
    BootHub();
    LoadDuel(true);
    ASSERT_TRUE(RunUntil([&] { return Screen() != nullptr; }, 5));
    const double shown = Now();
    // The screen comes with the load's end, shortly after the scene starts: the opponent's first
    // attack (5.1 s from the scene start) still follows "FIGHT" (4.1 s from the screen).
    EXPECT_LT(shown - sceneStart + 4.1, game::FightManager::kFirstAttackSeconds);
    // The counts so far are taken off later, so sounds from before the screen do not matter.
    const size_t counts0 = Starts(game::TypeSound::CooldownFight),
                 whistles0 = Starts(game::TypeSound::Whistle);
    std::vector<Change> changes;
    // A text the countdown does not show, so the first pass records an entry even though the label
    // is still empty.
    std::string last = "<start>";
    const double enemyHealth = Npc()->health;
    bool tappedEarly = false;
    // 300 frames are 5 s, enough to see "FIGHT" disappear at 4.35 s.
    for (int i = 0; i < 300; ++i) {
        const std::string now = Active("CountDownFight") ? Text("CountDownFight") : "";
        if (now != last)
            changes.push_back({Now() - shown, now, Starts(game::TypeSound::CooldownFight) - counts0,
                               Starts(game::TypeSound::Whistle) - whistles0});
        last = now;
        // Taps once, on the first frame past 4.0 s, while "FIGHT" is due at 4.1 s. The bar must
        // stay empty, and the opponent's health is compared after the loop.
        if (!tappedEarly && Now() - shown > 4.0) {
            tappedEarly = true;  // a frame before "FIGHT"
            for (int t = 0; t < 3; ++t) ui.Tap("TapArea");
            EXPECT_FLOAT_EQ(
                engine.FindObjectByName("PowerBar")->GetComponent<engine::Image>()->GetFillAmount(), 0);
        }
        engine.Step(kFrame);
    }
    const std::vector<std::pair<double, std::string>> expected = {{0, ""},    {1.1, "3"},     {2.1, "2"},
                                                                  {3.1, "1"}, {4.1, "FIGHT"}, {4.35, ""}};
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].text, expected[i].second) << i;
        // The text is looked at once a frame, so a change can be seen up to a frame late; half a
        // frame more covers rounding.
        EXPECT_NEAR(changes[i].at, expected[i].first, 1.5 * kFrame) << changes[i].text;
    }
    EXPECT_EQ(changes[1].counts, 1u);
    // The counts add up: one sound each for 3, 2 and 1. The whistle comes only with "FIGHT".
    EXPECT_EQ(changes[3].counts, 3u);
    EXPECT_EQ(changes[3].whistles, 0u);
    EXPECT_EQ(changes[4].whistles, 1u);
    EXPECT_TRUE(Fm()->canFight);
    EXPECT_EQ(Npc()->health, enemyHealth) << "the taps before FIGHT did nothing";
}

// The avatar gets 100000 health so that it outlives nine seconds of hits. A hit is noticed as a
// drop in health from one frame to the next.
TEST_F(DuelFixture, TheOpponentFirstHitsFiveSecondsAfterTheSceneStartsThenEveryPointSeven) {
    BootHub(R"({"user":{"firstRename":true,"totalLv":3},"playerData":{"health":100000.0}})");
    LoadDuel(true);
    std::vector<double> hits;
    double health = Avatar()->health;
    for (int i = 0; i < 9 * 60; ++i) {
        engine.Step(kFrame);
        // Timed from the scene's start, not from the screen, because the opponent's first attack
        // is counted from there.
        if (Avatar()->health < health) hits.push_back(Now() - sceneStart);
        health = Avatar()->health;
    }
    // First hit at 5.3 s, then one each 0.7 s: about six fit into nine seconds, and four are
    // enough to check the rhythm.
    ASSERT_GE(hits.size(), 4u);
    // Each hit lands at the attack clip's impact, 0.2 s into the swing.
    EXPECT_NEAR(hits[0], game::FightManager::kFirstAttackSeconds + 0.2, 2.5 * kFrame);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.7, 2.5 * kFrame) << i;
}

TEST_F(DuelFixture, FiveTapsInOneFrameFillTheBarAndHitTwoAndAHalfTimesHarder) {
    BootHub(
        R"({"user":{"firstRename":true,"totalLv":3,"multiplierWeapon":1.5},"playerData":{"damage":3.2,"health":100000.0}})");
    LoadDuel(true);
    EXPECT_EQ(Avatar()->dmg, 5) << "ceil(3.2 x 1.5)";
    ASSERT_TRUE(RunUntil([&] { return Fm()->canFight; }, 6));
    // All five taps fall between two steps, so the bar cannot drain in between and ends exactly
    // full.
    for (int t = 0; t < 5; ++t) ASSERT_EQ(ui.Tap("TapArea"), engine::UiQueryStatus::Ok);
    EXPECT_FLOAT_EQ(engine.FindObjectByName("PowerBar")->GetComponent<engine::Image>()->GetFillAmount(), 1);
    // The fight reads the bar during a step. A hundredth drained leaves it far above the 75
    // percent that x2.5 needs.
    engine.Step(kFrame);
    EXPECT_EQ(Fm()->mulDmg, 2.5f);
    const double before = Npc()->health;
    // Time for the swing to land, but too short for a second hit to blur the 12.5.
    Seconds(0.3f);
    EXPECT_DOUBLE_EQ(Npc()->health, before - 12.5) << "one hit of 5 x 2.5";
    EXPECT_DOUBLE_EQ(Npc()->damageDecrease, -12.5);
    // The bar drains a hundredth a frame: a second later it is empty and hits count once.
    Seconds(1.0f);
    // The multiplier is already 1 from 25 percent down, so the bar need not be quite empty for
    // this to hold.
    EXPECT_EQ(Fm()->mulDmg, 1.0f);
}

// The rank rises by 20 for the first win and by 40 for the second: 56850, 56870, 56910. The second
// duel is loaded straight from the end card, without a stop in the hub.
TEST_F(DuelFixture, TournamentWinsCountTheStreakAndRankAndSaveAfterEachDuel) {
    BootHub(R"({"user":{"firstRename":true,"totalLv":3}})");
    LoadDuel(true);
    WinDuel();
    // A reference to the live data, so the checks after the second duel see its new values;
    // Stored() reads the save separately.
    auto& u = gm->data.user;
    EXPECT_EQ(u.currentFight, 1);
    EXPECT_EQ(u.currentWinStreak, 1);
    EXPECT_EQ(u.hightestWinStreak, 1);
    EXPECT_EQ(u.rank, 56870);
    EXPECT_TRUE(Has(Events(), "Win_PVP"));
    EXPECT_EQ(Stored().user.rank, 56870);
    EXPECT_EQ(Stored().user.currentFight, 1);
    EXPECT_TRUE(Shown("PopupFightWin"));
    LoadDuel(true);
    WinDuel();
    EXPECT_EQ(u.rank, 56910);
    EXPECT_EQ(Stored().user.currentWinStreak, 2);
}

// With five wins in a row saved, the next does not make six: the streak and its record restart at
// 1 and the claims at 0, while the win count still goes from 9 to 10.
TEST_F(DuelFixture, TheSixthWinInARowStartsANewLadder) {
    BootHub(
        R"({"user":{"firstRename":true,"totalLv":3,"currentFight":9,"currentWinStreak":5,"hightestWinStreak":5,"winStreakClaim":4}})");
    LoadDuel(true);
    WinDuel();
    const auto u = Stored().user;
    EXPECT_EQ(u.currentFight, 10);
    EXPECT_EQ(u.currentWinStreak, 1);
    EXPECT_EQ(u.winStreakClaim, 0);
    EXPECT_EQ(u.hightestWinStreak, 1);
}

// Only the running streak is cleared. The record, the claims, the win count and the rank stay as
// they were.
TEST_F(DuelFixture, ALossEndsTheStreakAndKeepsTheLadder) {
    BootHub(
        R"({"user":{"firstRename":true,"totalLv":3,"currentFight":3,"currentWinStreak":3,"hightestWinStreak":4,"winStreakClaim":2}})");
    LoadDuel(true);
    Seconds(4.2f);
    KnockOut(Avatar());
    // The loss is reported and saved when the duel settles, before the card opens.
    EXPECT_TRUE(Has(Events(), "Lose_PVP"));
    const auto u = Stored().user;
    EXPECT_EQ(u.currentWinStreak, 0);
    EXPECT_EQ(u.hightestWinStreak, 4);
    EXPECT_EQ(u.winStreakClaim, 2);
    EXPECT_EQ(u.currentFight, 3);
    EXPECT_EQ(u.rank, 56850);
    Seconds(1.6f);
    EXPECT_TRUE(Shown("PopupFightLose")) << "the opponent's victory opens the card";
}

TEST_F(DuelFixture, AChallengerWinOnlyRaisesTheRank) {
    BootHub(
        R"({"user":{"firstRename":true,"totalLv":3,"currentFight":2,"currentWinStreak":2,"hightestWinStreak":2}})");
    LoadChallenger(7, 90);
    // The opponent takes its damage and health from the challenger's values, not from the
    // tournament's win count.
    EXPECT_EQ(Npc()->dmg, 7);
    EXPECT_EQ(Npc()->maxHealth, 90);
    EXPECT_FALSE(Npc()->GetTransform().Find("LocationIcon")->ActiveSelf());
    WinDuel();
    const auto u = Stored().user;
    // A flat 40 on the starting rank, with the streak and the win count left alone.
    EXPECT_EQ(u.rank, 56850 + 40);
    EXPECT_EQ(u.currentFight, 2);
    EXPECT_EQ(u.currentWinStreak, 2);
    EXPECT_FALSE(Has(Events(), "Win_PVP"));
}

TEST_F(DuelFixture, AFallenOpponentStopsAttackingAndItsDeathPlaysToTheEnd) {
    BootHub(R"({"user":{"firstRename":true,"totalLv":3},"playerData":{"health":100000.0}})");
    LoadDuel(true);
    // Past the first attack at 5.1 s, so the attack loop is running when the blow falls.
    Seconds(5.5f);
    ASSERT_TRUE(Npc()->AttackLoopRunning());
    Npc()->TakeDamage(1e12);
    // The loop must end within the TakeDamage call itself, with no frame in between.
    EXPECT_FALSE(Npc()->AttackLoopRunning());
    // Watches the frames up to the settlement: an attack trigger set now would cut into the death
    // clip.
    for (int i = 0; i < 50; ++i) {
        engine.Step(kFrame);
        if (Fm()->Settled()) break;
        ASSERT_FALSE(Npc()->animator->GetTrigger("Kick") || Npc()->animator->GetTrigger("Kick2") ||
                     Npc()->animator->GetTrigger("Punch"))
            << "frame " << i;
    }
    Seconds(1.0f);
    EXPECT_TRUE(Fm()->Settled());
}

// WinDuel strikes 4.2 s after the scene starts, before the first attack at 5.1 s. The run then
// goes on to about 10 s, so an attack left pending would show as lost health.
TEST_F(DuelFixture, AnOpponentKnockedOutBeforeItsFirstAttackNeverHits) {
    BootHub();
    LoadDuel(true);
    const double full = Avatar()->health;
    WinDuel();
    Seconds(3);
    EXPECT_EQ(Avatar()->health, full);
}

}  // namespace dueltest
