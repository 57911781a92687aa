/*
 * Plays the tutorial steps of the stage and the hub. A stage step stops time, lifts one button
 * onto a cover and waits for its press, which puts the button back and lets time run. A hub step
 * holds the avatar's movement instead and leaves time alone, and it is skipped when its control is
 * not registered. Steps are triggered by play, by an event or by a direct call on the screen.
 */
#include "TutorialFixture.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/QVButton.h"
#include "game/core/ui/TutorialPanel.h"

namespace hudtest {
namespace {

class StageTutorials : public TutorialFixture {};

TEST_F(StageTutorials, TheFirstSkillStepStopsTimeUntilTheLiftedButtonIsPressed) {
    // The save has a skill but no mark that one was ever used, which is what lets this step
    // appear.
    Start(R"({"skillData":{"skillUnlock":1,"currentLv":[1,0,0,0,0]}})");
    ASSERT_GE(RunUntil([&] { return TimeScale() == 0; }, 10), 0) << "the avatar's first attack";
    EXPECT_EQ(ParentName("Skill0"), "SkillTutorial");
    EXPECT_TRUE(Shown("Skill0Hand"));
    EXPECT_FALSE(SkillButton(0)->IsCoolingDown()) << "ready at once";
    // While the step is up, the other buttons must not be reachable.
    EXPECT_EQ(ui.Tap("BtnAutoSkill"), engine::UiQueryStatus::Hidden);
    ASSERT_EQ(ui.Tap("Skill0"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Shown("SkillTutorial"));
    EXPECT_EQ(ParentName("Skill0"), "Skill");
    // The slot has to return to its old place among its siblings too; the right parent alone would
    // leave the row out of order.
    EXPECT_EQ(engine.FindObjectByName("Skill")->GetTransform().GetChild(0)->GetName(), "Skill0");
    EXPECT_TRUE(SkillButton(0)->IsCoolingDown()) << "and it casts";
    EXPECT_TRUE(Logged("TutorialUseSkill"));
}

TEST_F(StageTutorials, ThePowerLevelStepLiftsThePowerButtonUntilALevelIsBought) {
    Start(R"({"user":{"money":100}})");
    StopTheFight();
    // Sends the event itself, so the step does not depend on how the fight goes; the save's 100
    // coins are there to pay for the level.
    evm->OnTutorialUpgrade.Dispatch();
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(ParentName("GymLevel"), "UpgradeTutorial");
    EXPECT_TRUE(Shown("UpgradeHand"));
    ASSERT_EQ(ui.Tap("GymLevel"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(ParentName("GymLevel"), "GymItemView");
    EXPECT_FALSE(Shown("UpgradeTutorial"));
    EXPECT_TRUE(Logged("TutorialUpgradePlayer"));
}

TEST_F(StageTutorials, HubStepsWaitForTheirControlAndNeverStopAnything) {
    Start(R"({"user":{"totalLv":2,"firstRename":true},"tutorialData":{"x2Speed":true}})", "Gameplay");
    auto* screen = game::PlayScreen::Instance();
    auto* gui = game::GUIManager::Instance();
    // A hub without the shortcut buttons the steps point at.
    for (auto step : {game::HubTutorialStep::ChestGem, game::HubTutorialStep::ChestCoin,
                      game::HubTutorialStep::UpgradeWeapon, game::HubTutorialStep::Gate})
        screen->RegisterHubTarget(step, nullptr);
    gui->HideTutorial();
    Seconds(1);
    // Without a control the call reports false and must leave movement, time and the panel as they
    // were, or the player would be stuck on a step that cannot be finished.
    EXPECT_FALSE(screen->ShowTutSafeHouse()) << "no gem chest button in this hub";
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(gm->playerCanMove);
    EXPECT_FALSE(gui->tutorialPanel->GetGameObject().ActiveSelf());

    auto* chest = engine.CreateGameObject("ChestGemButton", &screen->GetGameObject());
    auto* button = chest->AddComponent<game::QVButton>();
    chest->GetTransform().SetPosition({120, -300, 0});
    screen->RegisterHubTarget(game::HubTutorialStep::ChestGem, button);
    // Called after the control is registered, so it has a button to hide; the step itself shows it
    // again.
    screen->HideButtonTut();
    Seconds(1);
    EXPECT_FALSE(chest->ActiveSelf()) << "hidden until its step";
    screen->CheckTutSafeHouse();
    // The waits of 0.9 and then 0.2 seconds bracket the delay of one second after
    // CheckTutSafeHouse.
    Seconds(0.9);
    EXPECT_FALSE(gui->tutorialPanel->GetGameObject().ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(gui->tutorialPanel->GetGameObject().ActiveSelf()) << "a second later";
    EXPECT_TRUE(chest->ActiveSelf());
    EXPECT_FALSE(gm->playerCanMove);
    EXPECT_FALSE(Shown("MoveTut"));
    EXPECT_EQ(TimeScale(), 1);
    auto* hand = gui->tutorialPanel->handPoint.Get();
    // The hand has to stand at the position the button was given above, compared in x and y alone.
    EXPECT_EQ(glm::vec2(hand->GetTransform().GetPosition()), glm::vec2(120, -300));

    // Marking the gem chest as done moves on to the coin chest, whose control was registered as
    // null, so the step is refused and the avatar may move again.
    gm->data.tutorialData.rewardChestDiamond = true;
    gui->HideTutorial();
    EXPECT_FALSE(screen->ShowTutSafeHouse()) << "the coin chest's control is not here either";
    EXPECT_TRUE(gm->playerCanMove);
}

}  // namespace
}  // namespace hudtest
