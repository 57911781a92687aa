#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "game/combat/Boss.h"
#include "game/combat/GatePoint.h"
#include "game/combat/PopupDie.h"
#include "game/combat/PopupRevive.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/audio/AudioAssistant.h"

namespace avatartest {

namespace {
const char* kSecondStage =
    R"({"user":{"firstRename":true,"totalLv":2,"level":1,"wave":2},"playerData":{"health":5000.0},
                                "tutorialData":{"x2Speed":true}})";
}

class AvatarStageEnd : public AvatarFixture {
protected:
    void Win() { game::EventGlobalManager::Instance()->OnCompleteLevel.Dispatch(); }
    // Seconds from the win until "Attract" is written.
    float AttractAfter() {
        engine.GetLog().TakeNew();
        Win();
        float t = 0;
        while (t < 10 && !Logged("Attract")) {
            engine.Step(kFrame);
            t += kFrame;
        }
        return t;
    }
    // The boss drops in and fights the avatar.
    void BossFight() {
        game::EventGlobalManager::Instance()->OnFightBoss.Dispatch();
        Seconds(0.5f);
        ASSERT_TRUE(gm->OnBossStage);
    }
};

TEST_F(AvatarStageEnd, WinningTheFirstStageSavesAndLeavesTheAvatarWhereItIs) {
    Boot("", "Wave1");
    const int loads = Loads();
    engine.GetLog().TakeNew();
    Win();
    EXPECT_EQ(gm->data.user.totalLv, 2);
    EXPECT_TRUE(gm->data.user.bossActive);
    Seconds(6);
    EXPECT_FALSE(Logged("Attract"));
    EXPECT_EQ(Loads(), loads);
    EXPECT_TRUE(game::Player::UsingSkill());
    EXPECT_EQ(Avatar()->animator->GetCurrentStateName(), "Win");
}

TEST_F(AvatarStageEnd, LaterStagesAttractFourScaledSecondsAfterTheWinAlsoAtGameSpeedOneAndAHalf) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    gm->SetGameSpeed(1.5f);
    const float t = AttractAfter();
    EXPECT_NEAR(t, 4.0f, 2 * kFrame) << "plain scaled seconds, not divided by the game speed";
}

TEST_F(AvatarStageEnd, ThePullAsksForCompletedWaveAndLoadsAtOnceWhenNoneShows) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    game::RemoteConfigManager::Existing()->interCooldown = 1e6f;  // no interstitial may show yet
    EXPECT_NEAR(AttractAfter(), 4.0f, 2 * kFrame);
    const int loads = Loads();
    ASSERT_TRUE(RunUntil([&] { return Loads() > loads; }, 3));
    EXPECT_TRUE(Has(Events(), "Wave_Start level=3"));
    EXPECT_EQ(Avatar()->GetTransform().localScale, glm::vec3(0.0f)) << "pulled into the gate";
    ASSERT_TRUE(RunUntil(
        [&] { return SceneIs("Wave1") && Avatar() && Avatar()->Hold() != game::PlayerHold::Won; }, 10));
}

TEST_F(AvatarStageEnd, ThePullShowsCompletedWaveAndTheNextStageWaitsForIt) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    game::RemoteConfigManager::Existing()->interCooldown = 0;
    gm->data.user.lastShowAds = engine::DateTime{};
    AttractAfter();
    const int loads = Loads();
    // The notice counts the player down for three seconds before the ad itself shows.
    ASSERT_TRUE(RunUntil([&] { return MediationCalls("ShowInterstitial", "CompletedWave") == 1; }, 6));
    EXPECT_EQ(Loads(), loads) << "the load waits for the ad's end";
    ASSERT_TRUE(RunUntil([&] { return Loads() > loads; }, 10));
    EXPECT_TRUE(Has(Events(), "Wave_Start level=3"));
}

TEST_F(AvatarStageEnd, WhileAnInterstitialShowsTheNextStageLoadsHalfARealSecondLaterWithNoRequest) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    gm->interShowing = true;
    AttractAfter();
    ASSERT_TRUE(RunUntil([&] { return Logged("Change"); }, 3));
    const int loads = Loads();
    Seconds(0.4f);
    EXPECT_EQ(Loads(), loads);
    Seconds(0.2f);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(MediationCalls("ShowInterstitial", "CompletedWave"), 0u);
}

TEST(GateScene, EachMapLoadsItsStageSceneWithMapsFiveAndTenOnTheLast) {
    engine::Engine engine;
    auto* gm = game::GameManager::Instance();
    const std::pair<int, int> cases[] = {{1, 5}, {5, 9}, {6, 5}, {10, 9}, {7, 6}};
    for (auto [map, scene] : cases) {
        gm->data.user.level = map;
        EXPECT_EQ(game::GatePoint::StageScene(), scene) << map;
    }
}

TEST_F(AvatarStageEnd, DyingInTheFirstStageReloadsItWithNoPopup) {
    Boot("", "Wave1");
    const int loads = Loads();
    KillAvatar();
    EXPECT_TRUE(Has(Events(), "Die level=1"));
    Seconds(game::Player::kCanMoveDelay + 1.2f);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_TRUE(Has(Events(), "Wave_Start level=1"));
    EXPECT_EQ(Panels(), std::vector<std::string>{"PlayScreen"})
        << "only the play screen, over the stage again";
}

TEST_F(AvatarStageEnd, DyingOutsideABossFightOpensTheDefeatPopup) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    KillAvatar();
    Seconds(2.2f);
    EXPECT_TRUE(Shown("PopupDie"));
    EXPECT_FALSE(Shown("PopupRevive"));
}

TEST_F(AvatarStageEnd, ABossFightDeathOffersTheReviveWhoseCloseOpensTheDefeatPopup) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    BossFight();
    KillAvatar();
    Seconds(2.2f);
    ASSERT_TRUE(Shown("PopupRevive"));
    EXPECT_EQ(gm->timeShowRevive, 1);
    game::PopupRevive::Show([] {});  // already open: not counted again
    EXPECT_EQ(gm->timeShowRevive, 1);
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    EXPECT_FALSE(Shown("PopupRevive"));
    EXPECT_TRUE(Shown("PopupDie"));
    EXPECT_EQ(gm->timeShowRevive, 0) << "the defeat popup clears the counter";
    EXPECT_FALSE(gm->OnBossStage);
}

TEST_F(AvatarStageEnd, AReviveComesBackAtFullHealthAgainstTheBossAndASecondDeathOpensTheDefeatPopup) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    game::RemoteConfigManager::Existing()->shouldShowAds = false;  // ads off: the reward at once
    BossFight();
    game::Boss* boss = game::WaveManager::Existing()->boss.Get();
    KillAvatar();
    Seconds(2.2f);
    ASSERT_TRUE(Shown("PopupRevive"));
    boss->animator->speed = 3;
    EXPECT_EQ(ui.Tap("BtnRevive"), engine::UiQueryStatus::Ok);
    game::Player* p = Avatar();
    EXPECT_FALSE(Shown("PopupRevive"));
    EXPECT_EQ(p->health->currentHealth, p->health->maxHealth);
    EXPECT_TRUE(p->health->healthSlider->GetGameObject().ActiveSelf());
    EXPECT_EQ(p->GetTarget(), boss);
    EXPECT_EQ(boss->GetTarget(), p);
    EXPECT_EQ(boss->animator->speed, 1) << "kept as the game does it";
    auto* audio = game::AudioAssistant::Instance();
    audio->currentTrack.clear();
    Seconds(0.9f);
    EXPECT_NE(audio->currentTrack, "Boss Fight");
    Seconds(0.2f);
    EXPECT_EQ(audio->currentTrack, "Boss Fight");
    KillAvatar();
    Seconds(2.2f);
    EXPECT_FALSE(Shown("PopupRevive"));
    EXPECT_TRUE(Shown("PopupDie"));
}

TEST_F(AvatarStageEnd, ASkippedRevivingAdKeepsThePopupAndTheAvatarDown) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    BossFight();
    KillAvatar();
    Seconds(2.2f);
    ASSERT_TRUE(Shown("PopupRevive"));
    Sdk("rewarded", "skip");
    EXPECT_EQ(ui.Tap("BtnRevive"), engine::UiQueryStatus::Ok);
    Seconds(3);
    EXPECT_TRUE(Shown("PopupRevive"));
    EXPECT_TRUE(Avatar()->IsDie());
    Sdk("rewarded", "earn");
    EXPECT_EQ(ui.Tap("BtnRevive"), engine::UiQueryStatus::Ok);
    ASSERT_TRUE(RunUntil([&] { return !Avatar()->IsDie(); }, 5));
    EXPECT_FALSE(Shown("PopupRevive"));
}

TEST_F(AvatarStageEnd, TheReviveCounterIsNotClearedWhenALaterBossFightBegins) {
    Boot(kSecondStage, "Gameplay");
    ToStage();
    gm->timeShowRevive = 1;  // a revive was offered in an earlier fight
    BossFight();
    KillAvatar();
    Seconds(2.2f);
    EXPECT_TRUE(Shown("PopupDie"));
    EXPECT_FALSE(Shown("PopupRevive"));
}

}  // namespace avatartest
