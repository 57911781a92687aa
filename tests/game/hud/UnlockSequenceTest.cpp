/*
 * Plays the unlock sequences of skills and of the first pet, and the tutorial steps that follow
 * them. A test dispatches an event by hand, OnUpdatePlayerInformation for skills or
 * OnCompleteLevel for the pet, then steps frames and compares the save data, the time scale and
 * the visible widgets. The skill card holds the time scale at 0 while the pet card leaves it at 1,
 * so durations are measured with RunUntil on the engine's clock.
 */
#include "TutorialFixture.h"

namespace hudtest {
namespace {

class Unlocks : public TutorialFixture {};

// Skill 1 unlocks at power level 3.
TEST_F(Unlocks, ASkillUnlocksWhenThePowerLevelEqualsItsRequirementAndNeverAbove) {
    struct Case {
        int level;
        bool unlocks;
    } cases[] = {{2, false}, {3, true}, {4, false}};
    Start(R"({"tutorialData":{"firstUseSkill":true}})");
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case starts again with no skill unlocked. Without this, the level 4 case would
        // follow an unlock and no longer test the first skill's requirement.
        gm->data.skillData.skillUnlock = 0;
        gm->data.skillData.currentLv = {0, 0, 0, 0, 0};
        gm->data.weapon.currentLevel = c.level;
        evm->OnUpdatePlayerInformation.Dispatch();
        // A short wait catches the card and the frozen time scale. The four seconds further down
        // outlast the whole sequence of about 3.15 s.
        Seconds(0.05);
        EXPECT_EQ(Shown("UnlockSkill"), c.unlocks);
        EXPECT_EQ(TimeScale(), c.unlocks ? 0 : 1);
        Seconds(4);
        EXPECT_EQ(gm->data.skillData.skillUnlock, c.unlocks ? 1 : 0);
        EXPECT_EQ(TimeScale(), 1);
        if (!c.unlocks) continue;
        EXPECT_EQ(gm->data.skillData.currentLv[0], 1);
        EXPECT_FALSE(Shown("UnlockSkill"));
        EXPECT_FALSE(SkillButton(0)->IsLocked());
        EXPECT_TRUE(SkillButton(0)->IsLoaded());
        EXPECT_TRUE(Shown("NewSkillBadge") || !Shown("BtnSkillPreview"));
    }
}

TEST_F(Unlocks, TheSkillCardTakesAboutThreeRealSecondsWhileTheGameStandsStill) {
    Start(R"({"weapon":{"currentLevel":3},"tutorialData":{"firstUseSkill":true}})");
    evm->OnUpdatePlayerInformation.Dispatch();
    // RunUntil gives -1 past its limit, so a skill that does not unlock within six seconds fails
    // the comparison too.
    const double took = RunUntil([&] { return gm->data.skillData.skillUnlock == 1; }, 6);
    // The steps add up to 3.15 s, so anything from 3.05 to 3.25 s passes.
    EXPECT_NEAR(took, 0.8 + 0.1 + 0.1 + 0.9 + 0.75 + 0.5, 0.1);
}

TEST_F(Unlocks, TwoStatRefreshesAtTheRequirementUnlockOneSkill) {
    Start(R"({"tutorialData":{"firstUseSkill":true}})");
    gm->data.weapon.currentLevel = 3;
    // Two refreshes come in the same frame and a third half a second into the card, when the skill
    // is not yet counted as unlocked. All three meet the requirement, and still only one unlock
    // may result.
    evm->OnUpdatePlayerInformation.Dispatch();
    evm->OnUpdatePlayerInformation.Dispatch();
    Seconds(0.5);
    evm->OnUpdatePlayerInformation.Dispatch();
    Seconds(4);
    EXPECT_EQ(gm->data.skillData.skillUnlock, 1);
    EXPECT_EQ(gm->data.skillData.currentLv, (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(Unlocks, TheSecondSkillStartsTheAutoCastStepWhoseToggleEndsIt) {
    Start(R"({"weapon":{"currentLevel":8},"skillData":{"skillUnlock":1,"currentLv":[1,0,0,0,0]},
             "tutorialData":{"firstUseSkill":true}})");
    evm->OnUpdatePlayerInformation.Dispatch();
    // Stops on the very frame the count reaches 2, so the checks below see the auto-cast step as
    // it begins.
    ASSERT_GE(RunUntil([&] { return gm->data.skillData.skillUnlock == 2; }, 6), 0);
    EXPECT_EQ(TimeScale(), 0) << "straight into the auto-cast step";
    EXPECT_EQ(ParentName("BtnAutoSkill"), "AutoSkillTutorial");
    EXPECT_TRUE(Shown("AutoSkillHand"));
    engine.Step(kFrame);  // laid out on the next frame
    ASSERT_EQ(ui.Tap("BtnAutoSkill"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(gm->autoSkill, 0) << "the press also turns auto-cast on";
    EXPECT_FALSE(Shown("AutoSkillHand"));
    EXPECT_EQ(ParentName("BtnAutoSkill"), "Bottom");
    EXPECT_TRUE(Logged("TutorialAutoSkill"));
    EXPECT_TRUE(Stored()->tutorialData.autoSkill);
}

TEST_F(Unlocks, TheFirstWinShowsThePetCardAndGrantsTheFirstPetOnItsTimings) {
    Start();
    StopTheFight();
    // Taken before the dispatch, so that the card and the pet are both timed from the win.
    const double won = Now();
    evm->OnCompleteLevel.Dispatch();
    const double card = RunUntil([&] { return Shown("UnlockPet"); }, 5);
    EXPECT_NEAR(card, 2.8, 2 * kFrame) << "the 0.3 s banner, then 2.5 s";
    EXPECT_EQ(TimeScale(), 1) << "the pet card leaves the game running";
    // Grown in 0.5 s, dimmed after 0.1 s for 0.1 s, faded in over 0.3 s; the pet 1.75 s after that.
    const double granted = RunUntil([&] { return !gm->data.petData.petUnlock.empty(); }, 5);
    // The pet is due 5.55 s after the win, where 1.0 is 0.5 + 0.1 + 0.1 + 0.3 for the card's
    // opening.
    EXPECT_NEAR(Now() - won, 2.8 + 1.0 + 1.75, 3 * kFrame) << granted;
    EXPECT_EQ(gm->data.petData.petUnlock, (std::vector<int>{0}));
    EXPECT_EQ(gm->data.petData.currentPetsIndex, 0);
    EXPECT_EQ(Stored()->petData.petUnlock, (std::vector<int>{0})) << "saved at once";
    EXPECT_FALSE(Shown("UnlockPet"));

    ASSERT_GE(RunUntil([&] { return Shown("BackToHomeHand"); }, 5), 0) << "then the home step";
    EXPECT_EQ(ParentName("BtnHome"), "BackToHomeTutorial");
    engine::GameObject* home = engine.FindObjectByName("BtnHome");
    ASSERT_EQ(ui.Tap("BtnHome"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(Logged("TutorialGoHome"));
    EXPECT_EQ(home->GetTransform().GetParent()->GetName(), "HomeButton") << "the screen closes with it";
    ASSERT_GE(RunUntil([&] { return Scene() == "Gameplay"; }, 10), 0);
}

TEST_F(Unlocks, AnOwnedFirstPetIsNotAddedAgain) {
    Start(R"({"petData":{"petUnlock":[0],"currentPetsIndex":0}})");
    StopTheFight();
    evm->OnCompleteLevel.Dispatch();
    // Seven seconds run past the 5.55 s at which a new pet would be granted.
    Seconds(7);
    EXPECT_EQ(gm->data.petData.petUnlock, (std::vector<int>{0}));
}

}  // namespace
}  // namespace hudtest
