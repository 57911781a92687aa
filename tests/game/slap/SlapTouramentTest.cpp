/*
 * Opens the slap ladder's popups in a fully booted game and checks what they show, what they pay
 * and how they stop time. The fixture boots from a small save and steps frames until the play
 * screen exists. A test then opens a popup with its static Show, steps some frames for it to
 * settle, and reads or taps widgets by name through UiQuery. The popups take their content from
 * currentSlapFight in the shared game data, so a test that needs another opponent sets it before
 * Show.
 */
#include <gtest/gtest.h>

#include "content/Boot.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/hud/PlayScreen.h"
#include "game/modes/slap/PopupSlapLose.h"
#include "game/modes/slap/PopupSlapTourament.h"
#include "game/modes/slap/PopupSlapWin.h"

using namespace game;

// Needs no booted game, as the text is built from the level alone.
TEST(SlapLadder, TheRequirementNamesTheLevelThreeTimes) {
    EXPECT_EQ(PopupSlapTourament::RequireText(3), "*REQUIRE ARM LV.3. LEG LV.3. BODY LV.3");
}

namespace {

class SlapPopup : public ::testing::Test {
protected:
    void SetUp() override {
        // The save has to be in the preferences before Boot, which starts the game that reads it.
        engine.Prefs().SetString("GameData", R"({"user":{"totalLv":4}})");
        ASSERT_TRUE(content::Boot(engine).ok);
        // Gives up after 1200 frames, 20 s of game time, so a boot that never reaches the scene
        // cannot hang the test.
        for (int i = 0; i < 1200 && engine.GetActiveScene()->GetName() != "Gameplay"; ++i)
            engine.Step(1 / 60.f);
        gm = GameManager::Instance();
        // Puts the offline reward far beyond the length of a test, so it does not come up among
        // the popups.
        gm->timeToShowOfflineReward = 1e9;
        for (int i = 0; i < 600 && !PlayScreen::Instance(); ++i) engine.Step(1 / 60.f);
    }
    // False both for a label that does not exist and for one hidden through an inactive parent.
    bool Shown(const std::string& name) {
        engine::Label* label = ui.FindLabel(name);
        return label && label->GetGameObject().ActiveInHierarchy();
    }
    bool Active(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
    // Must stay declared before `ui`, which is built from it, since members are initialised in the
    // order of declaration.
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    GameManager* gm = nullptr;
    engine::UiQuery ui{engine};
};

}  // namespace

TEST_F(SlapPopup, StopsTheGameWhileOpenAndRestartsItOnEitherButton) {
    for (const char* button : {"BtnClose", "BtnFight"}) {
        PopupSlapTourament::Show();
        engine.StepFrames(30);
        EXPECT_EQ(engine.GetTimeScale(), 0) << button;
        ASSERT_EQ(ui.Tap(button), engine::UiQueryStatus::Ok) << button;
        // Checked before another frame is stepped: the tap itself restarts time, while the popup
        // gets 30 more frames to go away.
        EXPECT_EQ(engine.GetTimeScale(), 1) << button;
        engine.StepFrames(30);
        EXPECT_EQ(PopupSlapTourament::Instance(), nullptr) << button;
    }
}

TEST_F(SlapPopup, ShowsTheFirstOpponentAsNextWithTheOtherStepsLocked) {
    auto* p = PopupSlapTourament::Show();
    engine.StepFrames(10);
    ASSERT_EQ(p->process.size(), 5u);
    // The save sets no fight progress, so step 0 is open, steps 1 to 4 are locked and none is
    // complete.
    for (int i = 0; i < 5; ++i) {
        SlapProcessState* s = p->process[static_cast<size_t>(i)].Get();
        EXPECT_EQ(Active(s->unlock.Get()), i == 0) << i;
        EXPECT_EQ(Active(s->lockObj.Get()), i > 0) << i;
        EXPECT_FALSE(Active(s->complete.Get())) << i;
    }
    EXPECT_EQ(ui.ReadText("EnemyName"), "Rocco");
    EXPECT_EQ(ui.ReadText("MoneyReward"), "+500");
    EXPECT_EQ(ui.ReadText("Difficulty"), "EASY");
    EXPECT_EQ(ui.ReadText("LvRequire"), "*REQUIRE ARM LV.1. LEG LV.1. BODY LV.1");
    EXPECT_TRUE(Shown("LvRequire"));
}

TEST_F(SlapPopup, AfterTheLastOpponentItShowsCompleteAndHidesTheDetails) {
    // One past the last index of the five steps, so there is no next opponent to describe.
    gm->data.user.currentSlapFight = 5;
    PopupSlapTourament::Show();
    engine.StepFrames(10);
    EXPECT_EQ(ui.ReadText("Reward"), "COMPLETE");
    for (const char* name : {"LvRequire", "Difficulty", "MoneyReward", "EnemyName"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_NE(ui.Check("BtnFight"), engine::UiQueryStatus::Ok);
    ASSERT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(engine.GetTimeScale(), 1);
}

TEST_F(SlapPopup, AWinWithNoOpponentBeatenPaysNothingAndTheBonusTriples) {
    // The argument counts the opponents beaten. Both 0 and a number beyond the ladder must pay 0
    // rather than read outside it.
    EXPECT_EQ(PopupSlapWin::RewardFor(0), 0);  // there is no opponent before the first
    EXPECT_EQ(PopupSlapWin::RewardFor(99), 0);
    gm->data.user.currentSlapFight = 2;
    const double money = gm->data.user.money;
    PopupSlapWin::Show();
    engine.StepFrames(10);
    EXPECT_EQ(ui.ReadText("MoneyReward"), "+ 1.5K");
    EXPECT_NE(ui.Check("BtnClaim"), engine::UiQueryStatus::Ok);  // the claim comes after 2.5 s
    ASSERT_EQ(ui.Tap("BtnBonus"), engine::UiQueryStatus::Ok);
    // Three times the 1500 shown as 1.5K. The claim button cannot be tapped yet, so the bonus is
    // the only payment.
    EXPECT_DOUBLE_EQ(gm->data.user.money, money + 4500);
    // Reads the save back from the preferences, which shows that the payment was stored and not
    // merely added in memory.
    auto stored = Database::Deserialize(engine.Prefs().GetString(Database::Key), 0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_DOUBLE_EQ(stored->user.money, money + 4500);
}
