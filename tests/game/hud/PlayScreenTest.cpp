/*
 * Checks the play screen on a stage: the starting stats, the buttons that appear with the level,
 * the progress bar, the save after a win and the way home. The tests change the save in memory or
 * send events by hand, then read labels and objects by name. The home test goes round between
 * stage and hub and counts interstitial requests in the mediation sandbox.
 */
#include "HudFixture.h"
#include "engine/ui/Slider.h"
#include "game/combat/WaveManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hub/HubJoystick.h"
#include "sdk/mediation/MediationSandbox.h"

namespace hudtest {
namespace {

class StageHud : public HudFixture {};

TEST_F(StageHud, AFreshSaveShowsTheStartingStats) {
    Start();
    EXPECT_EQ(Text("Health"), "46");
    EXPECT_EQ(Text("Damage"), "3");
    EXPECT_EQ(Text("CritChance"), "1.0%");
    EXPECT_EQ(Text("Recovery"), "1/s");
    EXPECT_EQ(Text("MoneyText"), "0");
    EXPECT_EQ(Text("GemText"), "0");
    EXPECT_EQ(Text("CurrentStageText"), "1");
    EXPECT_EQ(Text("WaveText"), "WAVE 1");
}

TEST_F(StageHud, TheBoostAndHomeButtonsComeWithTheStagesWon) {
    Start();
    // Speed and home come from level 2 and power from level 4. Level 3 is there to show that power
    // does not come early.
    struct Case {
        int totalLv;
        bool speed, power, home;
    } cases[] = {
        {1, false, false, false}, {2, true, false, true}, {3, true, false, true}, {4, true, true, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.totalLv);
        gm->data.user.totalLv = c.totalLv;
        // No frame is stepped between the change of level and the checks, so Show itself has to
        // settle which buttons are visible.
        game::PlayScreen::Show();
        EXPECT_EQ(Shown("BtnX2Speed"), c.speed);
        EXPECT_EQ(Shown("BtnX2Power"), c.power);
        EXPECT_EQ(Shown("BtnHome"), c.home);
        EXPECT_FALSE(Shown("BtnFight")) << "hub only";
        EXPECT_FALSE(Shown("Joystick")) << "hub only";
    }
    auto* stick = game::PlayScreen::Instance()->joystick->GetComponent<game::HubJoystick>();
    EXPECT_FALSE(stick->HasAwoken()) << "the hub's half never wakes on a stage";
}

TEST_F(StageHud, KillsFillTheStageBar) {
    Start();
    auto* stage = game::WaveManager::Existing();
    ASSERT_NE(stage, nullptr);
    // Also guards the division below, where two kills out of, say, 10 enemies give a bar value of
    // 0.2.
    ASSERT_GT(stage->GetEnemyCount(), 0);
    evm->OnKillEnemy.Dispatch();
    evm->OnKillEnemy.Dispatch();
    EXPECT_EQ(stage->currentLevelProcess, 2);
    auto* bar = engine.FindObjectByName("ProcessBar")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->GetValue(), 2.0f / stage->GetEnemyCount());
}

TEST_F(StageHud, TheFirstWinAdvancesTheLevelAndSavesAtOnce) {
    Start();
    evm->OnCompleteLevel.Dispatch();
    EXPECT_EQ(gm->data.user.totalLv, 2);
    EXPECT_EQ(gm->data.user.wave, 2);
    // Read from the stored save with no step after the event, so the win has to be written during
    // the dispatch.
    EXPECT_EQ(Stored()->user.totalLv, 2);
    EXPECT_TRUE(Shown("WinText"));
    EXPECT_FALSE(Shown("Infor"));
}

TEST_F(StageHud, HomeCountsThePressAndAsksForTheInterstitialOnlyFromTheThirdStage) {
    Start();
    gm->data.user.firstRename = true;  // the hub's rename step would stop the hub's time
    auto& sandbox = sdk::MediationSandbox::Of(engine);
    Seconds(3);  // the first ads are loaded
    struct Case {
        int totalLv;
        size_t interstitials;
    } cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.totalLv);
        // The first case is already on the stage. Each press of home ends in the hub, so the later
        // cases have to load the stage again.
        if (Scene() != "Wave1") {
            // Back into a stage for the next case.
            game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Wave1,
                                                        [] { game::PlayScreen::Show(); });
            for (int i = 0; i < 600 && Scene() != "Wave1"; ++i) engine.Step(1 / 60.f);
            Seconds(1);
        }
        gm->data.user.totalLv = c.totalLv;
        // Puts the last ad as far back as possible, so that the time since it cannot hold an ad
        // back and the level alone decides.
        gm->data.user.lastShowAds = engine::DateTime::MinValue();
        const int presses = gm->data.user.timeClickButtonHome;
        // The sandbox keeps its calls across the cases, so each case is judged by the difference
        // from this count.
        const size_t asked = sandbox.Calls().CountOf("mediation", "ShowInterstitial");
        game::PlayScreen::Instance()->BackToHome();
        EXPECT_EQ(gm->data.user.timeClickButtonHome, presses + 1);
        EXPECT_EQ(sandbox.Calls().CountOf("mediation", "ShowInterstitial") - asked, c.interstitials);
        // Goes over the calls of all cases so far; for the first two there is no interstitial
        // among them to check.
        for (auto& call : sandbox.Calls().Calls())
            if (call.call == "ShowInterstitial") EXPECT_EQ(call.detail, "HomeButton");
        // Leaves time for the scene change, and for an interstitial where there is one, before the
        // hub is expected.
        Seconds(8);
        EXPECT_EQ(Scene(), "Gameplay");
        EXPECT_NE(game::PlayScreen::Instance(), nullptr) << "shown again over the hub";
    }
}

}  // namespace
}  // namespace hudtest
