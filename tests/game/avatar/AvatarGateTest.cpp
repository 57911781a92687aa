#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "game/combat/FOVMeshCreator.h"
#include "game/combat/GatePoint.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/save/Database.h"
#include "game/services/RemoteConfigManager.h"

namespace avatartest {

namespace {
const char* kHub = R"({"user":{"totalLv":4,"level":2,"wave":1},"tutorialData":{"firstBackToHome":false}})";
}

class AvatarGate : public AvatarFixture {
protected:
    game::GatePoint* HubGate() {
        auto* cm = game::CharacterManager::Existing();
        return cm ? cm->gatePoint.Get() : nullptr;
    }
    // Walks the hub avatar into the gate and runs until the avatar has gone through.
    void EnterHubGate() {
        engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
        ASSERT_NE(avatar, nullptr);
        avatar->GetTransform().SetPosition(HubGate()->GetTransform().GetPosition());
        const int loads = Loads();
        ASSERT_TRUE(RunUntil([&] { return Loads() > loads; }, 3));
    }
};

TEST_F(AvatarGate, TheFirstHubEntryLogsTheGateTutorialSavesAndLoadsTheMapsStage) {
    Boot(kHub, "Gameplay");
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
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->tutorialData.firstBackToHome);
    EXPECT_EQ(stored->user.lastClickPowerUpButton, gm->data.user.lastClickPowerUpButton);
    ASSERT_TRUE(RunUntil([&] { return SceneIs("Wave2") && Avatar(); }, 20)) << "map 2 is scene 6";
}

TEST_F(AvatarGate, LaterHubEntriesAskForGoToFarm) {
    Boot(R"({"user":{"totalLv":4,"level":2},"tutorialData":{"firstBackToHome":true}})", "Gameplay");
    game::RemoteConfigManager::Existing()->interCooldown = 0;
    gm->data.user.lastShowAds = engine::DateTime{};
    EnterHubGate();
    EXPECT_FALSE(Has(Events(), "TutorialGate"));
    ASSERT_TRUE(RunUntil([&] { return MediationCalls("ShowInterstitial", "GoToFarm") == 1; }, 2));
}

TEST_F(AvatarGate, TheHubGateStartsOneLoadHoweverOftenItIsEntered) {
    Boot(kHub, "Gameplay");
    engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
    const int loads = Loads();
    avatar->GetTransform().SetPosition(HubGate()->GetTransform().GetPosition());
    engine.Step(kFrame);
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
    Seconds(2);
    EXPECT_EQ(Loads(), loads);
}

TEST_F(AvatarGate, TheAvatarEmergesFromTheGateHeldThenWalksToTheFirstWave) {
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
    Seconds(1.5f);
    EXPECT_EQ(game::WaveManager::Existing()->currentWaveIndex, -1);
}

TEST_F(AvatarGate, TheWinAndTheDeathHoldsOutlastTheEndOfACast) {
    Boot("", "Wave1");
    game::Player* p = Avatar();
    game::EventGlobalManager::Instance()->OnCompleteLevel.Dispatch();
    p->OnEndSkill();
    EXPECT_TRUE(game::Player::UsingSkill());
    EXPECT_FALSE(p->CanCast());
    Seconds(1);
    EXPECT_EQ(p->GetTarget(), nullptr);
}

TEST_F(AvatarGate, ADeadAvatarCannotCastAndOnlyItsRespawnWaitLiftsTheFreeze) {
    Boot(R"({"user":{"totalLv":2}})", "Gameplay");
    ToStage();
    game::Player* p = Avatar();
    KillAvatar();
    EXPECT_FALSE(p->CanCast());
    p->OnEndSkill();
    EXPECT_TRUE(game::Player::UsingSkill());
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
    const glm::vec3 expected[] = {{0, 0, 0}, {0, 0, 2}, {r, 0, r}, {0, 0, 0}, {-r, 0, r}, {0, 0, 2}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(glm::distance(fov->vertices[i], expected[i]), 0, 1e-5) << i;
        EXPECT_EQ(fov->normals[i], glm::vec3(0, 1, 0));
        EXPECT_EQ(fov->uvs[i], glm::vec2(fov->vertices[i].x, fov->vertices[i].z));
        EXPECT_EQ(fov->triangles[i], static_cast<int>(i));
    }
}

}  // namespace avatartest

namespace avatartest {

class AvatarSpawn : public AvatarFixture {
protected:
    // Loads a scene whose spawner then puts the avatar in with SpawnPlayer, as the duel and the date do.
    game::CharacterManager* LoadAndSpawn(game::SceneIndex scene) {
        game::LoadingManager::Instance()->LoadScene(scene, [this] {
            game::CharacterManager::Existing()->SpawnPlayer(gm->data.armor.currentSelectedIndex);
        });
        engine::Ref<engine::GameObject> before(game::CharacterManager::GetCurrentPlayer());
        EXPECT_TRUE(RunUntil(
            [&] {
                engine::GameObject* now = game::CharacterManager::GetCurrentPlayer();
                return !before && now;
            },
            30));
        return game::CharacterManager::Existing();
    }
};

TEST_F(AvatarSpawn, ADuelOrADateSpawnsAtTheChosenSpotWithNoPetAndNoName) {
    Boot(R"({"user":{"totalLv":3},"petData":{"petUnlock":[0],"currentPetsIndex":0}})", "Gameplay");
    EXPECT_NE(game::CharacterManager::Existing()->currentPets.Get(), nullptr) << "the hub brings the pet";
    for (auto [scene, spot] : {std::pair{game::SceneIndex::FightTourament, 1}, {game::SceneIndex::Date, 0}}) {
        gm->resetSpawn = false;
        gm->spawnPosIndex = spot;
        game::CharacterManager* cm = LoadAndSpawn(scene);
        ASSERT_NE(cm, nullptr);
        engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
        const glm::vec3 expected = cm->spawnPosList[static_cast<size_t>(spot)]->GetTransform().GetPosition();
        EXPECT_LT(glm::distance(avatar->GetTransform().GetPosition(), expected), 1e-4f)
            << static_cast<int>(scene);
        EXPECT_EQ(cm->currentPets.Get(), nullptr);
        EXPECT_FALSE(avatar->GetTransform().Find("NameLabel")->ActiveSelf());
    }
}

TEST_F(AvatarSpawn, TheHubSpawnsAtTheRememberedSpotUnlessTheSpawnIsReset) {
    Boot(R"({"user":{"totalLv":3}})", "Gameplay");
    gm->resetSpawn = false;
    gm->spawn = {4, 0, 2};
    LoadAndSpawn(game::SceneIndex::Gameplay);
    EXPECT_LT(
        glm::distance(game::CharacterManager::GetCurrentPlayer()->GetTransform().GetPosition(), gm->spawn),
        1e-4f);
}

TEST_F(AvatarSpawn, AnArmorChangeRebuildsTheAvatarInPlace) {
    Boot(R"({"user":{"totalLv":3}})", "Gameplay");
    auto* cm = game::CharacterManager::Existing();
    engine::GameObject* old = game::CharacterManager::GetCurrentPlayer();
    old->GetTransform().SetPosition({2, 0, 3});
    engine::Ref<engine::GameObject> oldRef(old);
    cm->UpdatePlayerLevel(3);
    engine.Step(kFrame);
    engine::GameObject* now = game::CharacterManager::GetCurrentPlayer();
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(now->GetName(), "Player4(Clone)");
    EXPECT_LT(glm::distance(now->GetTransform().GetPosition(), glm::vec3(2, 0, 3)), 1e-4f);
    EXPECT_EQ(cm->followCamPos->GetTransform().GetParent(), now);
}

}  // namespace avatartest

namespace avatartest {

TEST_F(AvatarGate, AJumpAttackOrARevivesMusicOutlivedByTheAvatarTouchNothing) {
    Boot("", "Wave1");
    game::Player* p = Avatar();
    engine::GameObject* model = p->GetTransform().GetChild(0);
    p->OnJumpAttack();
    Seconds(0.05f);
    EXPECT_GT(model->GetTransform().localPosition.y, 0.1f) << "the model leaps";
    EXPECT_FALSE(p->navMeshAgent->IsEnabled());
    p->health->TakeDamage(1e9, false, true);
    p->Revive();
    engine.Destroy(&p->GetGameObject());
    auto* audio = game::AudioAssistant::Instance();
    audio->currentTrack = "Farm";
    Seconds(1.5f);
    EXPECT_EQ(audio->currentTrack, "Farm") << "no music from an avatar that is gone";
}

}  // namespace avatartest
