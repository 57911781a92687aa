/*
 * Checks missions and achievements, from their arithmetic to the play screen. The MissionGoals
 * tests feed tables and a bare GameData to functions that give goals, rewards and progress. The
 * fixture then boots a run from a small JSON save that selects the mission, and the tests press
 * claim buttons and read the live data, the stored record and the preferences. Both features count
 * claimed steps per kind under the same preference key, so a claim in one raises the next goal in
 * the other.
 */
#include <gtest/gtest.h>

#include "game/core/config/ConfigManager.h"
#include "game/hub/MissionGoals.h"
#include "game/hub/MissionUI.h"
#include "game/hub/PopupAchievement.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using T = AchievmentType;

TEST(MissionGoals, GoalsAndRewardsPerKindAndStep) {
    struct Case {
        T type;
        // g is the number of steps of that kind already claimed, so 0 stands for the first goal.
        int g, missionGoal, achievementGoal, achievementReward;
    } cases[] = {
        {T::Powerup, 0, 5, 5, 2},
        {T::Powerup, 1, 25, 10, 4},
        {T::EnemyKill, 0, 25, 25, 2},
        {T::EnemyKill, 2, 100, 400, 6},
        {T::SkillUsed, 0, 10, 50, 2},
        {T::SkillUsed, 3, 80, 400, 8},
        {T::Level, 0, 5, 5, 2},
        {T::Level, 3, 20, 20, 16},
        {T::WeaponUpgrade, 0, 1, 1, 1},
        {T::WeaponUpgrade, 4, 5, 5, 5},
        {T::EnemyKill, 40, INT32_MAX, INT32_MAX, 82},
    };
    // Kill goals double per mission step but quadruple per achievement step: at step 2 they are 25
    // * 4 = 100 and 25 * 16 = 400. At step 40 both exceed an int and are held at INT32_MAX, while
    // the reward is still 2 * (40 + 1) = 82.
    for (auto& c : cases) {
        EXPECT_EQ(MissionGoals::MissionGoal(c.type, c.g), c.missionGoal) << NameOf(c.type) << c.g;
        EXPECT_EQ(MissionGoals::AchievementGoal(c.type, c.g), c.achievementGoal) << NameOf(c.type) << c.g;
        EXPECT_EQ(MissionGoals::AchievementReward(c.type, c.g), c.achievementReward) << NameOf(c.type) << c.g;
    }
    // The reward grows by five with each completed mission, whatever its kind: 5, 10, 15.
    EXPECT_EQ(MissionGoals::MissionReward(0), 5);
    EXPECT_EQ(MissionGoals::MissionReward(2), 15);
}

TEST(MissionGoals, ABurstSplitsTheGemsTheLastTakingTheRest) {
    // Integer division gives the equal shares and the last one takes the remainder, so the shares
    // add up to the total. 5 / 10 is 0, leaving all 5 for the last; 15 / 10 is 1, leaving 15 - 9 =
    // 6.
    EXPECT_EQ(MissionGoals::GemShares(5, 10), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(MissionGoals::GemShares(15, 10), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 6}));
}

TEST(MissionGoals, LevelAndWeaponMissionsCountRealProgress) {
    GameData data;
    // A fresh player has neither: the first steps are not met at once.
    EXPECT_LT(MissionGoals::Progress(T::Level, data), MissionGoals::MissionGoal(T::Level, 0));
    EXPECT_LT(MissionGoals::Progress(T::WeaponUpgrade, data), MissionGoals::MissionGoal(T::WeaponUpgrade, 0));
    data.user.level = 7;
    // The selected weapon's index is itself the progress: index 2 reaches the second step's goal
    // of 2, and a fresh player's index stays below the first goal of 1.
    data.weapon.currentSelectedIndex = 2;
    EXPECT_EQ(MissionGoals::Progress(T::Level, data), 7);
    EXPECT_EQ(MissionGoals::Progress(T::WeaponUpgrade, data), 2);
    EXPECT_GE(MissionGoals::Progress(T::WeaponUpgrade, data), MissionGoals::MissionGoal(T::WeaponUpgrade, 1));
}

namespace {

// The configured list starts with a power-up mission, then kills, then skills.
class Missions : public hudtest::HudFixture {
protected:
    // Builds the save by hand. missionsDone picks the entry of the configured list, and power is
    // the progress of a power-up mission, so 5 with no missions done is a mission ready to be
    // claimed.
    void StartWithPower(int power, bool tutorialDone, int missionsDone = 0) {
        Start(R"({"user":{"missionComplete":)" + std::to_string(missionsDone) +
              R"(},"weapon":{"currentLevel":)" + std::to_string(power) + R"(},"tutorialData":{"mission":)" +
              (tutorialDone ? "true" : "false") + "}}");
        StopTheFight();
        mission = PlayScreen::Instance()->missionUI.Get();
        ASSERT_NE(mission, nullptr);
    }
    // A key that was never written reads as 0, the same as no step claimed.
    int Pref(const std::string& key) { return engine.Prefs().GetInt(key, 0); }
    MissionUI* mission = nullptr;
};

}  // namespace

TEST_F(Missions, TheFirstPowerMissionPaysFiveGemsAndMovesToTheNextKind) {
    StartWithPower(5, true);
    EXPECT_EQ(mission->Config()->achievmentType, T::Powerup);
    EXPECT_EQ(Text("MissionProcess"), "(5/5)");
    EXPECT_TRUE(Shown("BtnMissionClaim"));
    EXPECT_FALSE(Shown("MissionNotClaim"));
    // Other kinds' counters get values first, so that the claim can be seen to reset them. The
    // kill mission that follows therefore starts at 0 of 25 and not at 12.
    gm->data.user.enemyKilled = 12;
    gm->data.user.skillUsed = 3;
    Seconds(2.5);  // the card slides into place
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("BtnMissionClaim"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.gem, gems + 5);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, gems + 5);
    EXPECT_EQ(stored->user.missionComplete, 1);
    EXPECT_EQ(stored->user.enemyKilled, 0);
    EXPECT_EQ(stored->user.skillUsed, 0);
    EXPECT_EQ(Pref("ClaimPowerup"), 1);
    EXPECT_EQ(mission->Config()->achievmentType, T::EnemyKill);
    EXPECT_EQ(Text("MissionProcess"), "(0/25)");
    EXPECT_TRUE(Shown("MissionNotClaim"));
    // One mission is complete by now, so the next pays 5 * 2 = 10.
    EXPECT_EQ(mission->CurrentReward(), 10);
    Seconds(1.5);  // the burst lands without crediting twice
    EXPECT_EQ(gm->data.user.gem, gems + 5);
    mission->Claim();  // not met: nothing
    EXPECT_EQ(gm->data.user.gem, gems + 5);
}

TEST_F(Missions, TheTutorialStopsTheGameOnlyWhenTheMissionCanBeClaimed) {
    // The tutorial has not been done, so it is the unmet goal alone that holds it back. Stopping
    // the time here would leave the player with no claim to press.
    StartWithPower(6, false, 1);  // a kill mission with no kills yet
    EXPECT_FALSE(mission->CanClaim());
    EXPECT_FALSE(mission->InTutorial());
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    EXPECT_FALSE(Shown("MissionTut"));
}

TEST_F(Missions, AHiddenWidgetNeverStopsTheGame) {
    StartWithPower(5, false);
    // The goal of 5 is met at the start, so the tutorial is already running and has stopped the
    // time when the widget is hidden.
    ASSERT_TRUE(mission->InTutorial());
    // Leaving the stage mid-tutorial gives the time back and puts the card back in place.
    mission->GetGameObject().SetActive(false);
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    EXPECT_FALSE(Shown("MissionTut"));
    EXPECT_EQ(mission->GetTransform().GetParent(), &PlayScreen::Instance()->GetGameObject());
    // While hidden (in the hub) a met mission starts no tutorial.
    evm->OnUpdatePlayerInformation.Dispatch();
    EXPECT_FALSE(mission->InTutorial());
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    // The flag stays unset after an interrupted tutorial, so it can still be given later.
    EXPECT_FALSE(gm->data.tutorialData.mission);
}

TEST_F(Missions, TheTutorialPointsAtTheClaimAndEndsWithIt) {
    StartWithPower(5, false);
    EXPECT_TRUE(mission->InTutorial());
    EXPECT_EQ(engine.GetTimeScale(), 0.0f);
    EXPECT_TRUE(Shown("MissionTut"));
    EXPECT_TRUE(Shown("MissionHand"));
    Seconds(2.5);
    EXPECT_EQ(ui.Tap("BtnMissionClaim"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    EXPECT_FALSE(Shown("MissionTut"));
    EXPECT_TRUE(Shown("Mission"));
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->tutorialData.mission);
    bool logged = false;
    // Both words must occur in the same call, so an event of another tutorial does not count.
    for (auto& call : sdk::AnalyticsSandbox::Of(engine).Calls().Calls())
        logged |= call.detail.find("Tutorial_Done") != std::string::npos &&
                  call.detail.find("TutorialMission") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Missions, AchievementRowsPayTheirStepsAndRaiseTheSharedGoal) {
    StartWithPower(0, true, 1);
    // 30 kills meet the first achievement goal of 25 but not the next one of 100, so exactly one
    // claim is open.
    gm->data.user.enemyKilled = 30;
    ASSERT_NE(PopupAchievement::Show(), nullptr);
    EXPECT_EQ(engine.GetTimeScale(), 0.0f);
    auto& rows = PopupAchievement::Instance()->listAchievment;
    ASSERT_EQ(rows.size(), 3u);
    AchievementElement* kills = rows[1].Get();
    EXPECT_EQ(Text("Achievement1/Process"), "30/25");
    EXPECT_EQ(ui.Check("Achievement1/BtnClaim"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(Text("Achievement1/BtnClaim/Text"), "+2");
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("Achievement1/BtnClaim"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.gem, gems + 2);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, gems + 2);
    // The claimed step is kept as a preference of its own, apart from the stored record that holds
    // the gems.
    EXPECT_EQ(Pref("ClaimEnemyKill"), 1);
    EXPECT_EQ(Text("Achievement1/Process"), "30/100");
    // One step is claimed, so the reward is 2 * (1 + 1) = 4.
    EXPECT_EQ(kills->currentReward, 4);
    EXPECT_NE(ui.Check("Achievement1/BtnClaim"), engine::UiQueryStatus::Ok);
    kills->Claim();  // below the goal: nothing
    EXPECT_EQ(gm->data.user.gem, gems + 2);
    // The mission of the same kind now needs the next step too.
    mission->LoadMission();
    // The achievement claim raised the shared step to 1, and the mission goal for kills follows to
    // 25 * 2 = 50.
    EXPECT_EQ(mission->MaxProcess(), 50);
    PopupAchievement::Instance()->Close();
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
}

TEST_F(Missions, AnAchievementByAdIsGrantedOnlyByTheAdsRewardAndOnlyAtItsGoal) {
    StartWithPower(0, true, 1);
    auto& sandbox = sdk::MediationSandbox::Of(engine);
    // With a negative length the ad stays open until CloseFullscreen is called, which gives the
    // test a moment between the request and the reward.
    sandbox.SetAdSeconds(-1);
    ASSERT_NE(PopupAchievement::Show(), nullptr);
    AchievementElement* kills = PopupAchievement::Instance()->listAchievment[1].Get();
    int gems = gm->data.user.gem;
    kills->ClaimAds();  // 0 of 25 kills: no ad, no step
    engine.StepFrames(30);
    EXPECT_FALSE(sandbox.IsShowingRewarded());
    EXPECT_EQ(Pref("ClaimEnemyKill"), 0);

    gm->data.user.enemyKilled = 25;
    kills->SetProcess(1);
    kills->ClaimAds();
    engine.StepFrames(30);
    ASSERT_TRUE(sandbox.IsShowingRewarded());
    EXPECT_EQ(gm->data.user.gem, gems);  // nothing before the ad pays
    EXPECT_EQ(Pref("ClaimEnemyKill"), 0);
    sandbox.CloseFullscreen();
    engine.StepFrames(30);
    // The gems and the step arrive after the ad is closed. The amount is the plain first reward of
    // 2.
    EXPECT_EQ(gm->data.user.gem, gems + 2);
    EXPECT_EQ(Pref("ClaimEnemyKill"), 1);
}
