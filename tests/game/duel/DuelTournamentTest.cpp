// The tournament popup in the booted hub: the day's quota and its reset, the win-streak ladder and
// its claims, and the matchmaking's timeline into the duel.
#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "game/modes/duel/PopupFightTourament.h"
#include "game/modes/duel/PopupFindOnlinePlayer.h"

namespace dueltest {

// Tests boot the hub from a hand-written save, open the popup over it and compare three views of
// the same state: the widget texts, the live manager data and the stored save.
class DuelTournament : public DuelFixture {
protected:
    // A failed assertion here only leaves this helper, not the calling test. The frame stepped
    // after Show lets the popup update once before anything is read from it.
    void Open() {
        ASSERT_NE(game::PopupFightTourament::Show(), nullptr);
        engine.Step(kFrame);
    }
    // The user text is pasted into the JSON as it stands, after a comma, so it must hold at least
    // one complete pair and no trailing comma. Repeating firstRename or totalLv would create a
    // duplicate key.
    static std::string Save(const std::string& user, double income = 4) {
        return R"({"user":{"firstRename":true,"totalLv":3,)" + user + R"(},"playerData":{"income":)" +
               std::to_string(income) + "}}";
    }
};

TEST_F(DuelTournament, AFreshSaveHasThreeFightsAndAMatchSpendsOne) {
    BootHub(Save("\"name\":\"Ana\""));
    Open();
    EXPECT_EQ(Text("FightNum"), "3/3");
    EXPECT_FALSE(Active("AdIcon"));
    EXPECT_EQ(Text("WinStreak"), "WIN STREAK 0");
    EXPECT_EQ(Text("Rank"), "56850");
    // The boot save names no fight count, so a stored 3 can only have been written since the boot.
    EXPECT_EQ(Stored().user.currentFightNumToday, 3) << "the refresh writes the save";
    ASSERT_EQ(ui.Tap("BtnFindMatch"), engine::UiQueryStatus::Ok);
    ASSERT_TRUE(RunUntil([&] { return SceneIs("FightTourament"); }, 10));
    EXPECT_EQ(Stored().user.currentFightNumToday, 2);
    EXPECT_EQ(Stored().user.lastFightTour.Date(), engine.Clock().Now().Date());
    // Coming back to the hub on the same day must keep the spent fight: the count stays at 3 - 1 =
    // 2 and is not refilled.
    LoadHubAgain();
    Open();
    EXPECT_EQ(Text("FightNum"), "2/3");
}

TEST_F(DuelTournament, NoFightLeftShowsTheTimeToMidnightAndAnAdPaysTheMatch) {
    BootHub(Save("\"currentFightNumToday\":0,\"lastFightTour\":\"2026-12-29T08:00:00\""),
            {2026, 12, 29, 22, 30, 0, 0});
    // Setting the clock again after the boot cancels whatever time the boot took, so the label is
    // exact: 22:30 to midnight is 1h 30m.
    engine.Clock().SetLocal(
        engine::DateTime::FromCivil({2026, 12, 29, 22, 30, 0, 0}, engine::DateTimeKind::Local));
    Open();
    EXPECT_EQ(Text("FightNum"), "1h 30m");
    EXPECT_TRUE(Active("AdIcon"));
    EXPECT_TRUE(Active("ShinyAd"));
    EXPECT_EQ(game::PopupFightTourament::GetCurrentFightNumToDay(), 0);
    // The ad's outcome is scripted before the tap, because the tap is what asks for the ad.
    Sdk("rewarded", "earn");
    ASSERT_EQ(ui.Tap("BtnFindMatch"), engine::UiQueryStatus::Ok);
    ASSERT_TRUE(RunUntil([&] { return SceneIs("FightTourament"); }, 30));
    // Starting a match takes one off even with no fight left, so 0 becomes -1 for the length of
    // the duel. Code that reads the count must cope with that value.
    EXPECT_EQ(gm->data.user.currentFightNumToday, -1) << "the ad pays the fight, the match still counts it";
    LoadHubAgain();
    Open();
    // Opening the popup again brings the -1 back to 0, both in memory and in the save.
    EXPECT_EQ(gm->data.user.currentFightNumToday, 0);
    EXPECT_EQ(Stored().user.currentFightNumToday, 0);
}

TEST_F(DuelTournament, TheQuotaComesBackAtMidnightWhileThePopupIsOpen) {
    BootHub(Save("\"currentFightNumToday\":0,\"lastFightTour\":\"2026-12-31T08:00:00\""),
            {2026, 12, 31, 12, 0, 0, 0});
    // Two seconds before midnight, so three seconds of frames end on 1 January. Day, month and
    // year all change, and the day number falls from 31 to 1, so a reset that waited for a larger
    // day number would miss it.
    engine.Clock().SetLocal(
        engine::DateTime::FromCivil({2026, 12, 31, 23, 59, 58, 0}, engine::DateTimeKind::Local));
    Open();
    EXPECT_EQ(Text("FightNum"), "2s");
    Seconds(3);
    EXPECT_EQ(Text("FightNum"), "3/3") << "1 January is a new day";
    EXPECT_FALSE(Active("AdIcon"));
}

TEST_F(DuelTournament, TheClockSetBackDoesNotRefillTheQuota) {
    // The last fight is stamped 3 February while the clock says 31 January. The whole date has to
    // be compared: by day number alone, 31 is later than 3 and the quota would refill.
    BootHub(Save("\"currentFightNumToday\":1,\"lastFightTour\":\"2027-02-03T08:00:00\""),
            {2027, 1, 31, 12, 0, 0, 0});
    Open();
    EXPECT_EQ(Text("FightNum"), "1/3");
    EXPECT_FALSE(game::PopupFightTourament::IsResetFightTourNum());
}

TEST_F(DuelTournament, TheLadderShowsClaimedClaimableAndAheadStepsAndPaysTheClaim) {
    // Steps 1 and 2 are claimed and the best streak is 3, so step 3 is the one open to claim and
    // step 4 is still ahead.
    BootHub(Save("\"winStreakClaim\":2,\"hightestWinStreak\":3,\"currentWinStreak\":3"));
    EXPECT_TRUE(game::PopupFightTourament::HaveReward());
    Open();
    for (int step : {1, 2}) {
        EXPECT_TRUE(Active("Step" + std::to_string(step) + "/Complete")) << step;
        EXPECT_FALSE(Active("Step" + std::to_string(step) + "/Claimble")) << step;
    }
    EXPECT_TRUE(Active("Step3/Claimble"));
    EXPECT_EQ(Text("Step3/MoneyReward"), "36");
    EXPECT_EQ(Text("Step3/IndexText"), "WIN 3");
    EXPECT_EQ(Text("Step5/MoneyReward"), "10");
    EXPECT_NE(ui.Check("Step4/BtnClaim"), engine::UiQueryStatus::Ok);
    // Each payout is kept as its own entry, so a claim paid twice would show as a size of 2
    // instead of hiding in a sum.
    struct Claims : engine::Component {
        std::vector<double> money;
        void Money(double amount, engine::Transform*) { money.push_back(amount); }
    };
    auto* rec = engine.CreateGameObject("ClaimRecorder")->AddComponent<Claims>();
    game::EventGlobalManager::Instance()->OnClaimMoney.Add(rec, &Claims::Money);
    ASSERT_EQ(ui.Tap("Step3/Claimble/BtnClaim"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(Stored().user.winStreakClaim, 3);
    ASSERT_EQ(rec->money.size(), 1u);
    // The amount paid has to match the 36 that the step's label promised before the tap.
    EXPECT_EQ(rec->money[0], 36);
    EXPECT_TRUE(Active("Step3/Complete"));
    EXPECT_FALSE(game::PopupFightTourament::HaveReward());
    game::EventGlobalManager::Instance()->OnClaimMoney.Remove(rec, &Claims::Money);
}

TEST_F(DuelTournament, TheLastStepIsClaimableOnceTheBestStreakReachesIt) {
    // The comparison is between the last claimed step and the best streak: 4 against 5 leaves a
    // reward, 5 against 5 does not. The save gives no current streak, so the best one decides.
    BootHub(Save("\"winStreakClaim\":4,\"hightestWinStreak\":5"));
    EXPECT_TRUE(game::PopupFightTourament::HaveReward());
    gm->data.user.winStreakClaim = 5;
    EXPECT_FALSE(game::PopupFightTourament::HaveReward());
}

TEST_F(DuelTournament, TheMatchmakingSearchesRevealsAndLoadsTheDuel) {
    BootHub(Save("\"name\":\"Ana\""));
    Open();
    // Both fields start from values the match must change, so the later checks for 1 and true
    // cannot pass on leftovers.
    gm->spawnPosIndex = 0;
    gm->tourament = false;
    ASSERT_EQ(ui.Tap("BtnFindMatch"), engine::UiQueryStatus::Ok);
    ASSERT_NE(game::PopupFindOnlinePlayer::Instance(), nullptr);
    EXPECT_EQ(Text("PlayerName"), "Ana");
    EXPECT_EQ(Text("EnemyName"), "?");
    const double start = Now();
    // Loads are counted from here because the boot may already have started some; only an increase
    // marks the duel's load.
    const int loads = game::LoadingManager::Instance()->LoadsStarted();
    std::vector<std::pair<double, std::string>> seen;
    double loadedAt = -1;
    // Each frame is sampled before it is stepped, so the first text is recorded at time 0. If no
    // load starts within 300 frames, loadedAt stays -1 and the check against 3.90 fails.
    for (int i = 0; i < 5 * 60 && loadedAt < 0; ++i) {
        const std::string text = Text("SearchingText");
        if (seen.empty() || seen.back().second != text) seen.emplace_back(Now() - start, text);
        if (game::LoadingManager::Instance()->LoadsStarted() > loads) loadedAt = Now() - start;
        engine.Step(kFrame);
    }
    // The first dot comes at 0.70 s and the next two 0.35 s apart; READY follows the third dot by
    // 1 s, and the load starts 1.5 s after READY.
    const std::vector<std::pair<double, std::string>> expected = {{0, "SEARCHING"},
                                                                  {0.70, "SEARCHING."},
                                                                  {1.05, "SEARCHING.."},
                                                                  {1.40, "SEARCHING..."},
                                                                  {2.40, "READY"}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].second, expected[i].second);
        // Texts are sampled once a frame, so a change can be seen up to a frame late; one and a
        // half frames of tolerance absorbs that.
        EXPECT_NEAR(seen[i].first, expected[i].first, 1.5 * kFrame) << seen[i].second;
    }
    EXPECT_NEAR(loadedAt, 3.90, 1.5 * kFrame);
    EXPECT_TRUE(gm->tourament);
    EXPECT_EQ(gm->spawnPosIndex, 1);
    EXPECT_NE(gm->pvpCurrentName, "?");
    EXPECT_EQ(gm->data.user.currentFightNumToday, 2);
    ASSERT_TRUE(RunUntil([&] { return SceneIs("FightTourament") && Screen(); }, 10));
    EXPECT_EQ(Text("EnemyName"), gm->pvpCurrentName);
}

}  // namespace dueltest
