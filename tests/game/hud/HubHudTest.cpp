/*
 * Checks the play screen over the hub scene: which controls it shows, how the challenge and chest
 * buttons give way to each other, and what the boss and start buttons lead to. The tests mostly
 * send the game's events by hand instead of walking the avatar to a place, then read objects by
 * name. Several buttons are updated on a once-a-second tick, so the waits are chosen to contain
 * one or more ticks.
 */
#include "HudFixture.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/GUIManager.h"
#include "game/hub/GymLevel.h"
#include "game/hud/MainScreen.h"

namespace hudtest {
namespace {

constexpr const char* kHubSave = R"({"user":{"firstRename":true,"totalLv":2}})";
constexpr const char* kBossAgainSave =
    R"({"user":{"firstRename":true,"totalLv":2,"bossActive":false},"tutorialData":{"x2Speed":true}})";

class HubHud : public HudFixture {};

TEST_F(HubHud, TheHubLayoutHasTheStickAndRenameButNoStageControls) {
    Start(kHubSave, "Gameplay");
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_TRUE(Shown("BtnRename"));
    EXPECT_EQ(Text("BtnRename/Text"), "Your Name");
    for (const char* stageOnly : {"Infor", "StageBar", "BtnHome", "BtnX2Speed", "BtnX2Power", "BtnBoss"})
        EXPECT_FALSE(Shown(stageOnly)) << stageOnly;
    auto* gymLevel = game::PlayScreen::Instance()->gymLevel->GetComponent<game::GymLevel>();
    EXPECT_FALSE(gymLevel->HasAwoken()) << "the stage's half never wakes in the hub";
}

TEST_F(HubHud, AChallengerNearShowsTheFreeFightOrTheAdOneWhileTheCooldownRuns) {
    Start(kHubSave, "Gameplay");
    Seconds(1.5);  // the challenge buttons listen once a tick has passed
    evm->OnInteractPvPNPC.Dispatch(true);
    EXPECT_TRUE(Shown("BtnFight")) << "never fought: free at once";
    EXPECT_FALSE(Shown("BtnFightAd"));
    evm->OnInteractPvPNPC.Dispatch(false);
    EXPECT_FALSE(Shown("BtnFight"));

    // A fight at this very moment starts the cooldown, so the same signal that gave the free
    // button now has to give the ad one.
    gm->data.user.lastFightNPC = engine.Clock().Now();
    evm->OnInteractPvPNPC.Dispatch(true);
    EXPECT_TRUE(Shown("BtnFightAd"));
    EXPECT_FALSE(Shown("BtnFight"));
    EXPECT_GT(game::PlayScreen::GetRemainFightNPC(), 890);
    // Moves the wall clock without running a frame. The button can change only when a tick next
    // compares the clock with the last fight, hence the wait of 1.1 seconds.
    engine.Clock().Advance(game::PlayScreen::kNpcCooldownSeconds);
    Seconds(1.1);
    EXPECT_TRUE(Shown("BtnFight")) << "the cooldown over, the next tick swaps to the free button";
    EXPECT_FALSE(Shown("BtnFightAd"));
}

TEST_F(HubHud, AnOpenChestButtonKeepsTheChallengeButtonsAwayForThreeTicks) {
    Start(kHubSave, "Gameplay");
    Seconds(1.5);
    evm->OnShowChestButton.Dispatch(0, true);
    EXPECT_TRUE(Shown("BtnOpenChest"));
    // Ten kills at an income of 4 each.
    EXPECT_EQ(Text("CoinReward"), "+40") << "ten kills' income";
    evm->OnInteractPvPNPC.Dispatch(true);
    EXPECT_FALSE(Shown("BtnFight"));
    // Long enough for three whole ticks plus the part of a tick already under way. The
    // challenger's signal is then sent again, so this does not say whether the earlier one is
    // remembered.
    Seconds(4.1);
    evm->OnInteractPvPNPC.Dispatch(true);
    EXPECT_TRUE(Shown("BtnFight"));
}

TEST_F(HubHud, TheBossButtonSendsTheAvatarToTheBossOnce) {
    Start(kBossAgainSave, "Gameplay");
    // The run boots into the hub and loads the stage from there, so the callback has to show the
    // play screen again for the stage's layout.
    game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Wave1, [] { game::PlayScreen::Show(); });
    // At most 900 frames, which is 15 seconds. Both conditions are needed because the scene
    // becomes active before the boss button is known to be visible.
    for (int i = 0; i < 900 && !(Scene() == "Wave1" && Shown("BtnBoss")); ++i) engine.Step(1 / 60.f);
    ASSERT_TRUE(Shown("BtnBoss")) << "shown while the avatar fights the waves";
    int fights = 0;
    // The event takes a component and one of its member functions, so the count is kept through a
    // pointer to the test's local variable.
    struct Count : engine::Component {
        int* n = nullptr;
        void Add() { ++*n; }
    };
    auto* counter = engine.CreateGameObject("Counter")->AddComponent<Count>();
    counter->n = &fights;
    evm->OnFightBoss.Add(counter, &Count::Add);
    EXPECT_EQ(ui.Tap("BtnBoss"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(fights, 1);
    EXPECT_FALSE(Shown("BtnBoss"));
    EXPECT_TRUE(gm->data.user.firstButtonBoss);
    EXPECT_TRUE(Shown("WarningText"));
    Seconds(1.3);
    EXPECT_FALSE(Shown("WarningText"));
}

TEST_F(HubHud, TheStartScreenStartsOnlyWithAConnection) {
    Start(kHubSave, "Gameplay");
    engine.GetPlatform().internetReachable = false;
    game::MainScreen::Show();
    EXPECT_EQ(ui.Tap("BtnStart"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(game::GUIManager::Instance()->IsShown(game::UiPanelType::PopupNoInternet));
    // The popup opens over the main screen without replacing it as the current screen.
    EXPECT_EQ(game::GUIManager::Instance()->GetCurrentScreen()->GetId(), game::UiPanelType::MainScreen);
    engine.GetPlatform().internetReachable = true;
    // The popup is not closed by the test first, so the start button has to be reachable even
    // after a refused start.
    EXPECT_EQ(ui.Tap("BtnStart"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(game::GUIManager::Instance()->GetCurrentScreen()->GetId(), game::UiPanelType::PlayScreen);
}

}  // namespace
}  // namespace hudtest
