/*
 * Checks the skill buttons of a stage: which slots are locked, how long a cooldown lasts and how
 * auto-cast goes round the unlocked slots. Each test boots a save that sets the number of unlocked
 * skills and marks the skill tutorials as done, so that they do not stop time. Casts are observed
 * through the skill event, which a recorder writes down as slot numbers.
 */
#include "TutorialFixture.h"

namespace hudtest {
namespace {

class SkillBar : public TutorialFixture {
protected:
    // Every skill signal as its slot, in order.
    std::vector<int> casts;
    // Call this after Start, which is where the event manager it adds to is fetched.
    void RecordCasts() {
        auto* recorder = engine.CreateGameObject("CastRecorder")->AddComponent<CastRecorder>();
        recorder->casts = &casts;
        evm->OnUseSkill.Add(recorder, &CastRecorder::Cast);
    }

private:
    struct CastRecorder : engine::Component {
        // Points at the fixture's list, so the test can read the casts without reaching the
        // component.
        std::vector<int>* casts = nullptr;
        void Cast(int slot) { casts->push_back(slot); }
    };
};

// Slot i unlocks at the first level entry of skill i: 3, 8, 15, 25 and 35.
TEST_F(SkillBar, EverySlotPastTheUnlockedOnesIsLockedWithItsLevelAndIgnoresPresses) {
    Start(R"({"skillData":{"skillUnlock":4,"currentLv":[1,1,1,1,0]},
                    "tutorialData":{"autoSkill":true,"firstUseSkill":true}})");
    RecordCasts();
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(SkillButton(slot)->IsLocked()) << slot;
    game::SkillUI* fifth = SkillButton(4);
    EXPECT_TRUE(fifth->IsLocked()) << "four unlocked: the fifth is not left as the template had it";
    EXPECT_FALSE(fifth->IsLoaded());
    EXPECT_EQ(Text("Skill4LvUnlock"), "LV.35");
    EXPECT_NE(ui.Tap("Skill4"), engine::UiQueryStatus::Ok);
    // Goes round the UI, which has just refused the tap, to show that the slot itself also refuses
    // to cast.
    fifth->UseSkill();
    Seconds(0.1);
    EXPECT_TRUE(casts.empty()) << "a slot without a loaded skill casts nothing";
}

TEST_F(SkillBar, ASlotLoadedInAnEarlierStageIsLockedWhenTheSaveHasFewerUnlocked) {
    Start(R"({"skillData":{"skillUnlock":5,"currentLv":[1,1,1,1,1]},
                    "tutorialData":{"autoSkill":true,"firstUseSkill":true}})");
    ASSERT_TRUE(SkillButton(4)->IsLoaded());
    // Lowers the unlocked skills in memory and shows the screen again. Slots 2 to 4 have to lose
    // their loaded skill as well as get the lock, or a direct use could still cast it.
    gm->data.skillData.skillUnlock = 2;
    gm->data.skillData.currentLv = {1, 1, 0, 0, 0};
    game::PlayScreen::Show();
    for (int slot = 2; slot < 5; ++slot) {
        EXPECT_TRUE(SkillButton(slot)->IsLocked()) << slot;
        EXPECT_FALSE(SkillButton(slot)->IsLoaded()) << slot;
    }
}

TEST_F(SkillBar, ACooldownOfTenSecondsAtSpeedOneAndAHalfEndsInSixAndTwoThirds) {
    Start(R"({"skillData":{"skillUnlock":2,"currentLv":[1,1,0,0,0]},
                    "tutorialData":{"autoSkill":true,"firstUseSkill":true}})");
    gm->SetGameSpeed(1.5f);
    game::SkillUI* second = SkillButton(1);
    ASSERT_EQ(ui.Tap("Skill1"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(second->IsCoolingDown());
    // The limit of 12 seconds would also let a cooldown that ignored the speed finish at 10, so a
    // failure reports the measured time and not just a timeout.
    const double took = RunUntil([&] { return !second->IsCoolingDown(); }, 12);
    // 10 / 1.5 is about 6.67 seconds. Two frames are allowed because the end is seen only on a
    // frame.
    EXPECT_NEAR(took, 10 / 1.5, 2 * kFrame);
}

TEST_F(SkillBar, ACooldownStandsStillWhileTimeIsStopped) {
    Start(R"({"skillData":{"skillUnlock":1,"currentLv":[1,0,0,0,0]},
                    "tutorialData":{"autoSkill":true,"firstUseSkill":true}})");
    game::SkillUI* first = SkillButton(0);
    ASSERT_EQ(ui.Tap("Skill0"), engine::UiQueryStatus::Ok);
    Seconds(1);
    // Taken one second in, while the cooldown is still running; three real seconds at scale 0 must
    // then leave it unchanged.
    const float left = first->CountDownTime();
    engine.SetTimeScale(0);
    Seconds(3);
    EXPECT_FLOAT_EQ(first->CountDownTime(), left);
    engine.SetTimeScale(1);
}

TEST_F(SkillBar, AutoCastTakesTheUnlockedSkillsInTurn) {
    // The huge health keeps the avatar alive and fighting while the test waits for several casts.
    Start(R"({"skillData":{"skillUnlock":2,"currentLv":[1,1,0,0,0]},
                    "tutorialData":{"autoSkill":true,"firstUseSkill":true},"playerData":{"health":1e9}})");
    RecordCasts();
    ASSERT_EQ(ui.Tap("BtnAutoSkill"), engine::UiQueryStatus::Ok);
    // autoSkill holds the slot whose turn it is, and -1 means that auto-cast is off.
    EXPECT_EQ(gm->autoSkill, 0);
    EXPECT_FALSE(Shown("AutoOff"));
    EXPECT_TRUE(Shown("AutoOn"));
    ASSERT_GE(RunUntil([&] { return casts.size() >= 1; }, 5), 0) << "the avatar has a target";
    EXPECT_EQ(casts[0], 0);
    // The cast and the move to the next slot happen on different frames, so one step is needed
    // before the slot is read.
    engine.Step(kFrame);
    EXPECT_EQ(gm->autoSkill, 1) << "the frame after the cast moves on";
    // The third cast is slot 0 again, so the limit has to leave room for that slot to cool down.
    ASSERT_GE(RunUntil([&] { return casts.size() >= 3; }, 30), 0);
    EXPECT_EQ(casts, (std::vector<int>{0, 1, 0})) << "after the last unlocked slot it wraps";

    ASSERT_EQ(ui.Tap("BtnAutoSkill"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->autoSkill, -1);
    EXPECT_TRUE(Shown("AutoOff"));
    const size_t before = casts.size();
    // Twice the ten-second cooldown, so a slot that still cast by itself would be ready within the
    // wait.
    Seconds(20);
    EXPECT_EQ(casts.size(), before) << "off: nothing casts by itself";
}

}  // namespace
}  // namespace hudtest
