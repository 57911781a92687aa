/*
 * Follows the avatar through gates: into the hub's gate, which starts the load of a stage, and out
 * of a stage's gate, where it is held for about a second before it walks to the first wave.
 * Entering is done by placing the avatar on the gate and stepping frames, with the loading
 * manager's count of loads as the evidence. Other tests end a cast, win, die or destroy the avatar
 * while it is held, to see what lifts the hold and what must not. A last group needs no gate: the
 * mesh of the field of view and delayed work that outlives the avatar.
 */
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "game/combat/FOVMeshCreator.h"
#include "game/combat/GatePoint.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/save/Database.h"

namespace avatartest {

namespace {
// The two level numbers do different jobs: totalLv 4 is the one logged at the wave's start, and
// level 2 picks the map that loads. With firstBackToHome false the gate takes its tutorial path.
const char* kHub =
    R"({"user":{"firstRename":true,"totalLv":4,"level":2,"wave":1},"tutorialData":{"firstBackToHome":false}})";
}

class AvatarGate : public AvatarFixture {
protected:
    // Null when there is no character manager. The tests use the result unchecked, so the hub has
    // to be loaded first.
    game::GatePoint* HubGate() {
        auto* cm = game::CharacterManager::Existing();
        return cm ? cm->gatePoint.Get() : nullptr;
    }
    // Walks the hub avatar into the gate and runs until the avatar has gone through.
    void EnterHubGate() {
        engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
        ASSERT_NE(avatar, nullptr);
        avatar->GetTransform().SetPosition(HubGate()->GetTransform().GetPosition());
        // Counted before a frame is stepped, so the load that the gate starts is not yet in it.
        const int loads = Loads();
        ASSERT_TRUE(RunUntil([&] { return Loads() > loads; }, 3));
    }
};

TEST_F(AvatarGate, TheFirstHubEntryLogsTheGateTutorialSavesAndLoadsTheMapsStage) {
    Boot(kHub, "Gameplay");
    // These three are set to the opposite of what the gate should leave behind, so its resets can
    // be told from values that were right all along.
    gm->timeShowRevive = 1;
    gm->spawnPosIndex = 1;
    gm->resetSpawn = false;
    EnterHubGate();
    const auto events = Events();
    EXPECT_TRUE(Has(events, "Wave_Start level=4"));
    EXPECT_TRUE(Has(events, "Tutorial_Done name=TutorialGate"));
    EXPECT_EQ(MediationCalls("ShowInterstitial", "GoToFarm"), 0u);
    EXPECT_EQ(gm->timeShowRevive, 0);
    EXPECT_EQ(gm->spawnPosIndex, 0);
    EXPECT_TRUE(gm->resetSpawn);
    // Saved before the load: the stored save already has the tutorial flag.
    auto stored = game::Database::Deserialize(*engine.Prefs().GetRaw("GameData"), 0);
    // Read back from the stored text and not from the game manager's data, which would hold the
    // flag even if nothing had been saved.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->tutorialData.firstBackToHome);
    EXPECT_EQ(stored->user.lastClickPowerUpButton, gm->data.user.lastClickPowerUpButton);
    ASSERT_TRUE(RunUntil([&] { return SceneIs("Wave2") && Avatar(); }, 20)) << "map 2 is scene 6";
}

TEST_F(AvatarGate, LaterHubEntriesAskForGoToFarm) {
    Boot(R"({"user":{"firstRename":true,"totalLv":4,"level":2},"tutorialData":{"firstBackToHome":true}})",
         "Gameplay");
    // With no cooldown and an empty time for the last ad, waiting time cannot be what holds the ad
    // back.
    game::RemoteConfigManager::Existing()->interCooldown = 0;
    gm->data.user.lastShowAds = engine::DateTime{};
    EnterHubGate();
    EXPECT_FALSE(Has(Events(), "TutorialGate"));
    // EnterHubGate returns as soon as the load is counted, and the request may come some frames
    // later, so it is awaited.
    ASSERT_TRUE(RunUntil([&] { return MediationCalls("ShowInterstitial", "GoToFarm") == 1; }, 2));
}

TEST_F(AvatarGate, TheHubGateStartsOneLoadHoweverOftenItIsEntered) {
    Boot(kHub, "Gameplay");
    engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
    const int loads = Loads();
    avatar->GetTransform().SetPosition(HubGate()->GetTransform().GetPosition());
    engine.Step(kFrame);
    // One frame away from the gate makes the next placement a second entry and not a longer stay
    // in the first.
    avatar->GetTransform().SetPosition({0, 0, -6});
    engine.Step(kFrame);
    avatar->GetTransform().SetPosition(HubGate()->GetTransform().GetPosition());
    Seconds(2);
    EXPECT_EQ(Loads(), loads + 1);
}

TEST_F(AvatarGate, AStageGateStartsNoLoadOfItsOwn) {
    Boot("", "Wave1");
    game::Player* p = Avatar();
    auto* gate = game::CharacterManager::Existing()->gatePoint.Get();
    ASSERT_NE(gate, nullptr);
    const int loads = Loads();
    p->GetTransform().SetPosition(gate->GetTransform().GetPosition());
    // As long as the wait in the hub test, where one load was counted.
    Seconds(2);
    EXPECT_EQ(Loads(), loads);
}

TEST_F(AvatarGate, TheAvatarEmergesFromTheGateHeldThenWalksToTheFirstWave) {
    // Passing false skips the settling time, so the test begins while the avatar is still inside
    // the gate.
    Boot("", "Wave1", false);
    game::Player* p = Avatar();
    auto* gate = game::CharacterManager::Existing()->gatePoint.Get();
    EXPECT_EQ(p->Hold(), game::PlayerHold::Emerging);
    EXPECT_LT(p->GetTransform().localScale.x, 0.1f);
    EXPECT_LT(glm::distance(p->GetTransform().GetPosition(), gate->GetTransform().GetPosition()), 0.5f);
    EXPECT_FALSE(p->CanCast());
    p->OnEndSkill();  // a cast ending during the emerge does not let it go early
    EXPECT_TRUE(game::Player::UsingSkill());
    EXPECT_FALSE(p->MovingToWave());
    // Just past the second for which the avatar is held. The hold, the freeze that UsingSkill
    // reports and the walk to the wave all change by then.
    Seconds(1.05f);
    EXPECT_EQ(p->Hold(), game::PlayerHold::None);
    EXPECT_TRUE(p->CanCast());
    EXPECT_FALSE(game::Player::UsingSkill());
    EXPECT_TRUE(p->MovingToWave());
    EXPECT_NEAR(p->GetTransform().localScale.x, 1, 1e-4);
    Seconds(0.6f);
    EXPECT_EQ(gate->gateEffect->GetTransform().localScale, glm::vec3(0.0f));
}

TEST_F(AvatarGate, AnAvatarDestroyedBeforeItMayMoveAsksForNoWave) {
    Boot("", "Wave1", false);
    engine.Destroy(&Avatar()->GetGameObject());
    // Runs past the moment when the avatar would have been let go and asked for its wave. The
    // index is still -1, so no wave has begun.
    Seconds(1.5f);
    EXPECT_EQ(game::WaveManager::Existing()->currentWaveIndex, -1);
}

TEST_F(AvatarGate, TheWinAndTheDeathHoldsOutlastTheEndOfACast) {
    Boot("", "Wave1");
    game::Player* p = Avatar();
    game::EventGlobalManager::Instance()->OnCompleteLevel.Dispatch();
    // Ending a cast is what would normally give control back. Here the win came first, so the
    // freeze stays.
    p->OnEndSkill();
    EXPECT_TRUE(game::Player::UsingSkill());
    EXPECT_FALSE(p->CanCast());
    Seconds(1);
    EXPECT_EQ(p->GetTarget(), nullptr);
}

TEST_F(AvatarGate, ADeadAvatarCannotCastAndOnlyItsRespawnWaitLiftsTheFreeze) {
    Boot(R"({"user":{"firstRename":true,"totalLv":2},"tutorialData":{"x2Speed":true}})", "Gameplay");
    ToStage();
    game::Player* p = Avatar();
    KillAvatar();
    EXPECT_FALSE(p->CanCast());
    p->OnEndSkill();
    EXPECT_TRUE(game::Player::UsingSkill());
    // The freeze and the death are separate: after the respawn wait UsingSkill is false again, yet
    // the avatar still cannot cast because it is dead.
    Seconds(2.1f);
    EXPECT_FALSE(game::Player::UsingSkill());
    EXPECT_FALSE(p->CanCast()) << "still down until a revive";
}

TEST(FovMesh, AFanOfSegmentsAroundTheForwardAxisFacingUp) {
    engine::Engine engine;
    auto* fov = engine.CreateGameObject("fov")->AddComponent<game::FOVMeshCreator>();
    fov->angle = 45;
    fov->radius = 2;
    fov->segments = 2;
    fov->BuildMesh();
    ASSERT_EQ(fov->vertices.size(), 6u);
    const float r = 2 / std::sqrt(2.0f);
    // The fan reaches 45 degrees to both sides of +Z, and r is 2 / 1.414 = 1.414, the side of the
    // edge points. The two triangles share no vertices, so there are six and the indexes simply
    // count up. In both, the first edge crossed with the second points up the Y axis, which agrees
    // with the normals.
    const glm::vec3 expected[] = {{0, 0, 0}, {0, 0, 2}, {r, 0, r}, {0, 0, 0}, {-r, 0, r}, {0, 0, 2}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(glm::distance(fov->vertices[i], expected[i]), 0, 1e-5) << i;
        EXPECT_EQ(fov->normals[i], glm::vec3(0, 1, 0));
        EXPECT_EQ(fov->uvs[i], glm::vec2(fov->vertices[i].x, fov->vertices[i].z));
        EXPECT_EQ(fov->triangles[i], static_cast<int>(i));
    }
}

TEST_F(AvatarGate, AJumpAttackOrARevivesMusicOutlivedByTheAvatarTouchNothing) {
    Boot("", "Wave1");
    game::Player* p = Avatar();
    engine::GameObject* model = p->GetTransform().GetChild(0);
    p->OnJumpAttack();
    Seconds(0.05f);
    EXPECT_GT(model->GetTransform().localPosition.y, 0.1f) << "the model leaps";
    EXPECT_FALSE(p->navMeshAgent->IsEnabled());
    // Death, revive and destruction follow without a frame between them, so the leap and whatever
    // the revive put off are still pending when the object goes.
    p->health->TakeDamage(1e9, false, true);
    p->Revive();
    engine.Destroy(&p->GetGameObject());
    auto* audio = game::AudioAssistant::Instance();
    // A marker written by hand: music started late by the revive would replace it during the wait.
    audio->currentTrack = "Farm";
    Seconds(1.5f);
    EXPECT_EQ(audio->currentTrack, "Farm") << "no music from an avatar that is gone";
}

}  // namespace avatartest
