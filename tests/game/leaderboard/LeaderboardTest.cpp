/*
 * Checks the leaderboard in two layers. The plain tests call the static functions for row ranks,
 * rounding, decay, point gain and score curves without an engine. The fixture tests boot the game
 * into the hub, close the HUD, put in two known tiers and open the popup with a tournament total.
 * They let the climb play to its end before reading buttons and labels, and compare the live data
 * with the save parsed again from the prefs.
 */
#include <gtest/gtest.h>

#include "content/Boot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/GUIManager.h"
#include "game/hud/PlayScreen.h"
#include "game/modes/leaderboard/PopupLeaderboard.h"

using namespace game;

TEST(LeaderboardRows, ListTheClimbAroundTheOldAndNewRank) {
    // For a climb of up to 15 ranks the rows run from two above the new rank to two below the old
    // one: 100 - 2 = 98 to 115 + 2 = 117, twenty rows. A longer climb is sampled to stay at
    // twenty. Near the top the list runs past first place, so 3 to 1 starts at -1.
    struct Case {
        int oldRank, newRank;
        std::vector<int> ranks;
    } cases[] = {
        // D = 15: every rank between them.
        {115, 100, {98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
                    108, 109, 110, 111, 112, 113, 114, 115, 116, 117}},
        // D = 16: the top three, ten samples from the new rank (the first repeats it), the bottom three.
        {116, 100, {98,  99,  100, 101, 102, 100, 101, 103, 104, 106,
                    107, 109, 110, 112, 113, 114, 115, 116, 117, 118}},
        {7, 7, {5, 6, 7, 8, 9}},
        {5, 8, {6, 7, 6, 7}},  // a lower rank than before lists no climb
        {3, 1, {-1, 0, 1, 2, 3, 4, 5}},
    };
    for (auto& c : cases) EXPECT_EQ(PopupLeaderboard::RowRanks(c.oldRank, c.newRank), c.ranks) << c.oldRank;
}

TEST(LeaderboardRows, RoundsHalvesToEven) {
    EXPECT_EQ(RankItem::NearestEven(2.5f), 2);
    EXPECT_EQ(RankItem::NearestEven(3.5f), 4);
    EXPECT_EQ(RankItem::NearestEven(-0.5f), 0);
    // A value too large for an int gives the largest int.
    EXPECT_EQ(RankItem::NearestEven(1e12f), std::numeric_limits<int>::max());
}

TEST(LeaderboardDecay, CountsWholeIntervalsPastTheMinimum) {
    ExtraFeatureConfig c;
    c.minDecreaseRankOfflineTime = 3600;
    c.decreaseRankTimeInterval = 600;
    c.decreaseRankScoreOffset = 5;
    // Only whole intervals past the minimum count: 7200 s gives (7200 - 3600) / 600 = 6 intervals,
    // or 30 points, while 3900 s is only 300 s past it and gives none. The last case yields over
    // nine billion points, which needs 64 bits.
    struct Case {
        int64_t seconds, points;
    } cases[] = {{7200, 30}, {3900, 0}, {3000, 0},
                 {0, 0},     {4200, 5}, {int64_t{1} << 40, ((int64_t{1} << 40) - 3600) / 600 * 5}};
    for (auto& k : cases) EXPECT_EQ(PopupLeaderboard::OfflineDecay(k.seconds, c), k.points) << k.seconds;
    // An interval of zero means no decay, and there is no division by it.
    c.decreaseRankTimeInterval = 0;
    EXPECT_EQ(PopupLeaderboard::OfflineDecay(7200, c), 0);
}

TEST(LeaderboardGain, CountsTournamentPointsOnce) {
    // UncountedGain takes the running total and updates `counted` by reference. It returns what is
    // new, 50 - 30 = 20, and a total below `counted` returns 0 and lowers `counted` to it.
    int counted = 0;
    EXPECT_EQ(PopupLeaderboard::UncountedGain(30, counted), 30);
    EXPECT_EQ(PopupLeaderboard::UncountedGain(30, counted), 0);
    EXPECT_EQ(PopupLeaderboard::UncountedGain(50, counted), 20);
    // A tournament started over counts from its own points.
    EXPECT_EQ(PopupLeaderboard::UncountedGain(0, counted), 0);
    EXPECT_EQ(PopupLeaderboard::UncountedGain(10, counted), 10);
}

namespace {

ExtraFeatureConfig CurveConfig(std::vector<CurveKey> keys) {
    ExtraFeatureConfig c;
    // FitRankCurve takes no arguments, so the keys have to be in the config before it is called.
    c.rankToScoreCurve = std::move(keys);
    c.FitRankCurve();
    return c;
}

}  // namespace

TEST(LeaderboardCurves, ClampOutsideTheirKeysAndSortTheInverse) {
    ExtraFeatureConfig c = CurveConfig({{1, 1000}, {10, 500}, {100, 100}, {200, 0}});
    engine::AnimationCurve r2s, s2r;
    RankItem::BuildCurves(c, 0, r2s, s2r);
    // Rank 55 is halfway from 10 to 100, so the score is halfway from 500 to 100.
    EXPECT_FLOAT_EQ(r2s.Evaluate(55), 300);  // straight between keys
    EXPECT_FLOAT_EQ(r2s.Evaluate(-50), 1000);
    EXPECT_FLOAT_EQ(r2s.Evaluate(5000), 0);
    ASSERT_EQ(s2r.Length(), 4);
    EXPECT_FLOAT_EQ(s2r[0].time, 0);  // the inverse runs from low to high scores
    EXPECT_FLOAT_EQ(s2r.Evaluate(300), 55);
    EXPECT_FLOAT_EQ(s2r.Evaluate(99999), 1);
    EXPECT_FLOAT_EQ(s2r.Evaluate(-10), 200);

    // The offset raises the scoring keys and moves the zero key to where the last segment ends.
    RankItem::BuildCurves(c, 50, r2s, s2r);
    EXPECT_FLOAT_EQ(r2s.Evaluate(1), 1050);
    // The offset lifts the key at rank 100 to 150 points. The last segment keeps its slope of one
    // point per rank, so it reaches zero at 100 + 150 = 250.
    EXPECT_FLOAT_EQ(r2s.Keys().back().time, 250);
    EXPECT_FLOAT_EQ(s2r.Evaluate(0), 250);

    // Keys authored out of order give the same curves.
    engine::AnimationCurve r2sShuffled, s2rShuffled;
    ExtraFeatureConfig shuffled = CurveConfig({{100, 100}, {1, 1000}, {200, 0}, {10, 500}});
    RankItem::BuildCurves(shuffled, 0, r2sShuffled, s2rShuffled);
    // The curves of `c` were last built with an offset of 50, so they are built again with 0 to be
    // comparable.
    RankItem::BuildCurves(c, 0, r2s, s2r);
    for (float s : {0.f, 50.f, 300.f, 700.f, 1000.f})
        EXPECT_FLOAT_EQ(s2rShuffled.Evaluate(s), s2r.Evaluate(s)) << s;
}

namespace {

// Holds a booted game in the hub with the HUD closed and the tiers Bronze from 0 and Silver from
// 100 points.
class Leaderboard : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        // The save has to be in the prefs before the boot. With it the game lands in the hub, and
        // the loop below allows twenty seconds of frames for that.
        engine.Prefs().SetString("GameData", R"({"user":{"firstRename":true,"totalLv":4}})");
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 1200 && engine.GetActiveScene()->GetName() != "Gameplay"; ++i)
            engine.Step(1 / 60.f);
        gm = GameManager::Instance();
        // No absence in these tests reaches this threshold, so the offline reward popup does not
        // open over the leaderboard.
        gm->timeToShowOfflineReward = 1e9;
        for (int i = 0; i < 600 && !PlayScreen::Instance(); ++i) engine.Step(1 / 60.f);
        if (auto* hud = PlayScreen::Instance()) hud->Close();
        SetTiers({{"Bronze", 0, "b", RewardType::Coin, 0}, {"Silver", 100, "s", RewardType::Coin, 500}});
        // Makes the absence zero at the start, so a test sees decay only if it moves this stamp or
        // the clock.
        gm->data.user.lastTimeLogOut = engine.Clock().Now();
    }
    // Changes a copy of the current records and applies it whole, so the other settings stay as
    // loaded. The decay values match those of the LeaderboardDecay test.
    void SetTiers(std::vector<TierConfig> tiers) {
        ConfigRecords records = ConfigManager::Instance()->Records();
        auto& extra = records.gameCfg.extraFeatureConfig;
        extra.tierConfigs = std::move(tiers);
        extra.minDecreaseRankOfflineTime = 3600;
        extra.decreaseRankTimeInterval = 600;
        extra.decreaseRankScoreOffset = 5;
        ConfigManager::Instance()->Apply(records);
    }
    // Opens with the points and plays the climb to its end buttons.
    PopupLeaderboard* Open(int points, float seconds = 3) {
        // The default three seconds outlast the climb, which ends after 2.3 s. Tests that look at
        // an earlier moment call Show themselves.
        PopupLeaderboard* p = PopupLeaderboard::Show(points);
        engine.StepFrames(static_cast<int>(seconds * 60));
        return p;
    }
    bool Shown(const char* name) { return ui.Check(name) == engine::UiQueryStatus::Ok; }
    // False both when there is no such label and when its object is inactive.
    bool TextShown(const char* name) {
        engine::Label* label = ui.FindLabel(name);
        return label && label->GetGameObject().ActiveInHierarchy();
    }
    // Parses what was written to the prefs, so a change that was made in memory but not saved
    // shows up. A save that does not parse fails the test and gives default data instead of
    // throwing.
    GameData Stored() {
        auto stored = Database::Deserialize(engine.Prefs().GetString(Database::Key), 0);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(GameData{});
    }
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    GameManager* gm = nullptr;
    // Declared after the engine because it is built from it, and members are initialised in order
    // of declaration.
    engine::UiQuery ui{engine};
};

}  // namespace

TEST_F(Leaderboard, TheDecayOfAnAbsenceIsAppliedOnce) {
    // Two hours away cost 30 points. Opening the popup a second time must not charge them again.
    gm->data.user.lastTimeLogOut = engine.Clock().Now().AddSeconds(-7200);
    Open(0);
    EXPECT_EQ(gm->data.user.totalScoreOffset, 30);
    EXPECT_EQ(Stored().user.totalScoreOffset, 30);
    ASSERT_EQ(ui.Tap("BtnContinue"), engine::UiQueryStatus::Ok);
    Open(0);
    EXPECT_EQ(gm->data.user.totalScoreOffset, 30);
    // The next absence counts again.
    engine.EnterBackground();
    // 3900 s is past the minimum but short of a whole interval, so it adds 0. The sum would pass
    // 30 if the first absence were still being counted.
    engine.Clock().Advance(3900);
    engine.ReturnToForeground();
    engine.StepFrames(2);
    PopupLeaderboard::Instance()->Close();
    Open(0);
    EXPECT_EQ(gm->data.user.totalScoreOffset, 30);
}

TEST_F(Leaderboard, TheTournamentPointsAreCountedOnceAndSaved) {
    Open(30);
    EXPECT_EQ(gm->data.user.score, 30);
    EXPECT_EQ(ui.ReadText("PlayerRank/Score"), "30");
    EXPECT_EQ(Stored().user.score, 30);
    ASSERT_EQ(ui.Tap("BtnContinue"), engine::UiQueryStatus::Ok);
    // The popup is given the tournament's total, not the new points: 30 again adds nothing, and 40
    // later adds 10.
    Open(30);
    EXPECT_EQ(gm->data.user.score, 30);
    EXPECT_EQ(Stored().user.leaderboardScoreCounted, 30);
    PopupLeaderboard::Instance()->Close();
    Open(40);
    EXPECT_EQ(gm->data.user.score, 40);
}

TEST_F(Leaderboard, PointsShortOfTheNextTierAreOfferedBehindAnAd) {
    // 80 + 10 = 90 leaves the player ten short of Silver, the widest gap the offer covers. The
    // button to refuse comes later than the offer, so the test looks at about 2.5 s and again at
    // about 4.5 s.
    gm->data.user.score = 80;
    PopupLeaderboard::Show(10);
    engine.StepFrames(60 * 2);  // the climb is over after 2.3 s
    engine.StepFrames(30);
    EXPECT_TRUE(Shown("BtnAddRank"));
    EXPECT_EQ(ui.ReadText("BtnAddRank/Text"), "+10 scores");
    EXPECT_FALSE(Shown("BtnRefuseAddRank"));
    EXPECT_FALSE(Shown("BtnContinue"));
    engine.StepFrames(60 * 2);
    EXPECT_TRUE(Shown("BtnRefuseAddRank"));
    double money = gm->data.user.money;
    ASSERT_EQ(ui.Tap("BtnAddRank"), engine::UiQueryStatus::Ok);
    engine.StepFrames(60 * 8);  // the ad, then the climb again
    // The ad gives the ten missing points. Reaching 100 that way pays Silver's 500 coins like any
    // other climb.
    EXPECT_EQ(gm->data.user.score, 100);
    EXPECT_EQ(ui.ReadText("TierLabel"), "Silver Tier");
    EXPECT_DOUBLE_EQ(gm->data.user.money, money + 500);
    EXPECT_DOUBLE_EQ(Stored().user.money, money + 500);
    EXPECT_TRUE(Shown("BtnContinue"));  // after the reward there is a way out
}

TEST_F(Leaderboard, ElevenPointsShortShowsContinueAndTheAdDoesNothing) {
    gm->data.user.score = 79;
    PopupLeaderboard* p = Open(10);
    EXPECT_TRUE(Shown("BtnContinue"));
    EXPECT_FALSE(Shown("BtnAddRank"));
    // Called directly because the button is hidden. Eleven points short, the call must leave the
    // score at 89.
    p->AddRank();
    engine.StepFrames(240);
    EXPECT_EQ(gm->data.user.score, 89);
}

TEST_F(Leaderboard, ReachingATierPaysItsRewardAndShowsContinue) {
    struct Case {
        RewardType type;
        double coins;
        int gems;
        bool cellShown;
    } cases[] = {
        {RewardType::Coin, 500, 0, true}, {RewardType::Gem, 0, 500, true}, {RewardType::Gift, 0, 0, false}};
    for (auto& c : cases) {
        SetTiers({{"Bronze", 0, "b", RewardType::Coin, 0}, {"Silver", 100, "s", c.type, 500}});
        gm->data.user.score = 95;
        // The case before left the tournament's 10 points counted. Without the reset, Show(10)
        // would add nothing and 95 would not reach 100.
        gm->data.user.leaderboardScoreCounted = 0;
        const double money = gm->data.user.money;
        const int gems = gm->data.user.gem;
        PopupLeaderboard::Show(10);
        // Early in the climb the player is still in Bronze, so the cell shows Silver's reward. A
        // Gift shows no value there and adds neither coins nor gems.
        engine.StepFrames(10);
        EXPECT_EQ(TextShown("NextTierReward/RewardValue"), c.cellShown);
        engine.StepFrames(60 * 3);
        EXPECT_EQ(ui.ReadText("TierLabel"), "Silver Tier");
        EXPECT_DOUBLE_EQ(gm->data.user.money, money + c.coins);
        EXPECT_EQ(gm->data.user.gem, gems + c.gems);
        EXPECT_EQ(Stored().user.gem, gems + c.gems);
        EXPECT_TRUE(Shown("BtnContinue"));
        ASSERT_EQ(ui.Tap("BtnContinue"), engine::UiQueryStatus::Ok);
    }
}

TEST_F(Leaderboard, TheTopTierShowsItsRequirementAfterAGreaterSign) {
    // Silver is the last tier here, so there is no upper bound and no next reward to show.
    gm->data.user.score = 150;
    Open(0);
    EXPECT_EQ(ui.ReadText("TierMinScore"), ">100");
    EXPECT_FALSE(TextShown("TierMaxScore"));
    EXPECT_FALSE(TextShown("NextTierReward/RewardValue"));
    PopupLeaderboard::Instance()->Close();
    gm->data.user.score = 20;
    Open(0);
    EXPECT_EQ(ui.ReadText("TierMinScore"), "0");
    EXPECT_EQ(ui.ReadText("TierMaxScore"), "100");
    EXPECT_EQ(ui.ReadText("TierLabel"), "Bronze Tier");
}

TEST_F(Leaderboard, RowsAboveTheFirstRankAreInvisible) {
    gm->data.user.score = 1000000;
    PopupLeaderboard* p = Open(0);
    ASSERT_GE(p->RankItems().size(), 4u);
    EXPECT_EQ(p->RankItems()[0]->rank, 0);
    // The first two rows stand for places above first. They stay in the list at alpha 0, which
    // leaves rank 1 at index 2.
    for (int i : {0, 1}) {
        auto* group =
            p->RankItems()[static_cast<size_t>(i)]->GetGameObject().GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetAlpha(), 0);
    }
    EXPECT_EQ(p->RankItems()[2]->rank, 1);
    EXPECT_EQ(ui.ReadText("PlayerRank/Rank"), "#1");
}
