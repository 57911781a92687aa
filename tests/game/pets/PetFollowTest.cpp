/*
 * Checks where a pet goes when it has no target: it rests near the avatar, walks to a rest spot,
 * takes a gym place or reappears beside the avatar, and it checks how a granted pet is saved. The
 * fixture links a pig to an avatar at the origin with a rest spot on either side. Most placements
 * go through PetAt, which moves the pet with its agent off and then steps one frame, so that the
 * pet has chosen its state before the checks. The last test needs no walking and works on the game
 * manager's data and the stored preferences.
 */
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/PetUnlock.h"
#include "game/core/save/Database.h"

namespace pettest {

// The rest spots mirror each other about x = 0, so the sign of the pet's x decides which is
// nearer.
class PetFollow : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        pet = MakePet("PetPig");
        avatar = Point({0, 0, 0}, "Avatar");
        left = Point({-3, 0, 2}, "PetPos1");
        right = Point({3, 0, 2}, "PetPos2");
        pet->player = engine::Ref<engine::GameObject>(avatar);
        // The order matters: left comes first and so wins a tie.
        pet->idlePos = {engine::Ref<engine::GameObject>(left), engine::Ref<engine::GameObject>(right)};
    }
    // The agent is off during the move so that it takes up from the new position. The closing step
    // means the pet may already have begun to walk when this returns.
    void PetAt(glm::vec3 at) {
        pet->navMeshAgent->SetEnabled(false);
        pet->GetTransform().SetPosition(at);
        pet->navMeshAgent->SetEnabled(true);
        engine.Step(kFrame);
    }
    game::PetBase* pet = nullptr;
    engine::GameObject* avatar = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
};

TEST_F(PetFollow, WithinAUnitOfTheAvatarItStandsBeyondItItWalksToTheNearerRestSpot) {
    PetAt({0.9f, 0, 0});
    EXPECT_EQ(pet->animator->GetFloat("Speed"), 0);
    EXPECT_TRUE(pet->navMeshAgent->IsStopped());
    EXPECT_EQ(pet->StateName(), "resting");

    PetAt({1.1f, 0, 0});
    EXPECT_EQ(pet->animator->GetFloat("Speed"), 1);
    EXPECT_FALSE(pet->navMeshAgent->IsStopped());
    // From x = 1.1 the right spot is about 2.8 away and the left one about 4.6.
    EXPECT_EQ(pet->navMeshAgent->Destination(), right->GetTransform().GetPosition());
    EXPECT_EQ(pet->StateName(), "following");
    Seconds(3);
    EXPECT_LT(glm::distance(pet->GetTransform().GetPosition(), right->GetTransform().GetPosition()), 0.3f)
        << "it walks there";
}

TEST_F(PetFollow, TheNearerRestSpotGoesToTheFirstOnATie) {
    struct Case {
        glm::vec3 at;
        engine::GameObject* expected;
    };
    // At (0, 0, 5) both spots are the same 4.24 away and the first one wins; a thousandth to the
    // right is enough to tip it.
    const Case cases[] = {{{-2, 0, 0}, left}, {{2, 0, 0}, right}, {{0, 0, 5}, left}, {{0.001f, 0, 5}, right}};
    for (const Case& c : cases) {
        pet->GetTransform().SetPosition(c.at);
        EXPECT_EQ(pet->NearerRestSpot(), c.expected) << c.at.x << ", " << c.at.z;
    }
    pet->idlePos = {engine::Ref<engine::GameObject>(left)};
    EXPECT_EQ(pet->NearerRestSpot(), left) << "one spot is the spot";
    // With no spots the answer is null, so a caller has to allow for it.
    pet->idlePos.clear();
    EXPECT_EQ(pet->NearerRestSpot(), nullptr);
}

TEST_F(PetFollow, WithNeitherTargetNorAvatarItStandsStill) {
    pet->player = nullptr;
    PetAt({5, 0, 5});
    EXPECT_EQ(pet->animator->GetFloat("Speed"), 0);
    Seconds(1);
    EXPECT_LT(glm::distance(pet->GetTransform().GetPosition(), glm::vec3(5, 0, 5)), 0.05f);
    EXPECT_EQ(pet->StateName(), "idle");
}

TEST_F(PetFollow, OnAGymPlaceItTakesThePlacesSpotAndFacing) {
    engine::GameObject* place = Point({4, 0, -3}, "GymPlace1");
    place->SetTag("GymPlace");
    // A quarter turn, so that taking the place's facing can be told from keeping the pet's own.
    place->GetTransform().SetEulerAngles({0, 90, 0});
    place->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    pet->player = nullptr;  // so that it stays where the place put it
    // 0.2 short of the place's centre, inside the box's half size of 0.25, so the pet touches it
    // without already standing on the spot.
    PetAt({4, 0, -3.2f});
    engine.Step(kFrame);
    EXPECT_LT(glm::distance(pet->GetTransform().GetPosition(), place->GetTransform().GetPosition()), 1e-3f);
    EXPECT_LT(glm::distance(pet->GetTransform().Forward(), place->GetTransform().Forward()), 1e-3f);
    EXPECT_TRUE(pet->navMeshAgent->IsEnabled()) << "its agent is on again";
}

TEST_F(PetFollow, ReSpawnPutsItJustBehindTheAvatarAndItsAgentBackAFrameLater) {
    pet->SetTarget(nullptr);
    avatar->GetTransform().SetPosition({2, 0, 2});
    pet->ReSpawn();
    // The pet lands 0.75 further along z than the avatar: 2 + 0.75 is 2.75.
    EXPECT_EQ(pet->GetTransform().localPosition, glm::vec3(2, 0, 2.75f));
    EXPECT_FALSE(pet->navMeshAgent->IsEnabled());
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_TRUE(pet->navMeshAgent->IsEnabled());
}

TEST_F(PetFollow, AGrantedPetIsSavedAtOnceAndOwnedOnce) {
    ASSERT_TRUE(gm->data.petData.petUnlock.empty());
    EXPECT_TRUE(game::PetUnlock::GrantPet(*gm, 0));
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{0});
    EXPECT_EQ(gm->data.petData.currentPetsIndex, 0);
    // Read from the stored text and not from gm->data, so a grant that changed memory alone would
    // fail here.
    auto stored = game::Database::Deserialize(engine.Prefs().GetString("GameData"), 0);
    ASSERT_TRUE(stored.has_value()) << "stored at once";
    EXPECT_EQ(stored->petData, gm->data.petData);

    EXPECT_FALSE(game::PetUnlock::GrantPet(*gm, 0)) << "owned and in use: nothing to do";
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{0});
    // Pet 0 is owned but pet 3 is in use: granting an owned pet again must neither list it twice
    // nor switch back to it.
    gm->data.petData.petUnlock = {0, 3};
    gm->data.petData.currentPetsIndex = 3;
    EXPECT_FALSE(game::PetUnlock::GrantPet(*gm, 0));
    EXPECT_EQ(gm->data.petData.petUnlock, (std::vector<int>{0, 3}));
    EXPECT_EQ(gm->data.petData.currentPetsIndex, 3) << "the player's choice stays";
    // An index outside the range of pets, on either side, is refused and leaves the list as it
    // was.
    EXPECT_FALSE(game::PetUnlock::GrantPet(*gm, 99));
    EXPECT_FALSE(game::PetUnlock::GrantPet(*gm, -1));
    EXPECT_EQ(gm->data.petData.petUnlock, (std::vector<int>{0, 3}));
}

}  // namespace pettest
