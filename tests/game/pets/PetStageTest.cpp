/*
 * Checks pets inside the running game: the chosen pet that comes with the avatar, the one on show
 * in the pet shop, and the pet to be rescued in the first stage. Most tests boot a save into a
 * scene and play on until something happens, such as the avatar handing its pet a target. The last
 * one adds the rescue pet by hand, to try several levels in one run. A change of scene or a choice
 * in the shop brings another pet, so the tests look the pet up again after each.
 */
#include <gtest/gtest.h>

#include "content/config/ConfigLoader.h"
#include "content/scenes/PetTemplates.h"
#include "game/avatar/AvatarFixture.h"
#include "game/combat/Enemy.h"
#include "game/combat/PetBase.h"
#include "game/combat/PetSave.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Wolft.h"

namespace pettest {

class PetInStage : public avatartest::AvatarFixture {
protected:
    // Null when there is no character manager, no current pet or no PetBase on it, so the tests
    // assert on it before use.
    game::PetBase* Pet() const {
        auto* cm = game::CharacterManager::Existing();
        engine::GameObject* go = cm ? cm->currentPets.Get() : nullptr;
        return go ? go->GetComponent<game::PetBase>() : nullptr;
    }
    engine::GameObject* Rescue() { return engine.FindObjectByName("RescuePet"); }
};

// A save in which pet 7 is both owned and in use, with a damage of 40 that the wolf's bite can be
// checked against.
constexpr const char* kWolfStage =
    R"({"user":{"firstRename":true,"totalLv":2,"level":1,"wave":2,"bossActive":true},"playerData":{"damage":40.0,"health":3000.0},)"
    R"("tutorialData":{"firstBackToHome":true,"x2Speed":true,"x2Power":true,"autoSkill":true,"upgradePower":true},)"
    R"("petData":{"petUnlock":[7],"currentPetsIndex":7}})";

TEST_F(PetInStage, TheChosenPetComesWithTheAvatarLinkedBothWaysAndFightsItsTargets) {
    Boot(kWolfStage, "Gameplay");
    game::PetBase* hubPet = Pet();
    ASSERT_NE(hubPet, nullptr);
    auto* hub = game::CharacterManager::GetCurrentPlayer()->GetComponent<game::PlayerController>();
    EXPECT_EQ(hubPet->player.Get(), &hub->GetGameObject());
    EXPECT_EQ(hubPet->idlePos.size(), 2u);
    EXPECT_FALSE(hubPet->inFarm);

    ToStage();
    game::Player* avatar = Avatar();
    // Looked up anew, since the stage has an avatar and a pet of its own; hubPet must not be used
    // from here on.
    auto* wolf = dynamic_cast<game::Wolft*>(Pet());
    ASSERT_NE(wolf, nullptr) << "pet 7 is the wolf";
    EXPECT_EQ(avatar->pet.Get(), wolf);
    EXPECT_EQ(wolf->player.Get(), &avatar->GetGameObject());
    ASSERT_EQ(wolf->idlePos.size(), 2u);
    EXPECT_EQ(wolf->idlePos[1].Get(), avatar->petPos[1].Get());
    EXPECT_TRUE(wolf->inFarm);
    EXPECT_EQ(wolf->PlainDamage(), 40) << "the wolf is tuned at 100 % of 40";

    ASSERT_TRUE(RunUntil([&] { return wolf->GetTarget() != nullptr; }, 30))
        << "the avatar's first swing hands it over";
    // A wait of its own, because having a target is not yet a hit: the wolf has to reach the enemy
    // first.
    EXPECT_TRUE(RunUntil([&] { return wolf->HitsDealt() > 0; }, 30));
    EXPECT_LT(glm::distance(wolf->GetTransform().GetPosition(), avatar->GetTransform().GetPosition()), 6.0f);
}

TEST_F(PetInStage, TheAvatarsWinLeavesThePetWithoutATarget) {
    Boot(kWolfStage, "Gameplay");
    ToStage();
    game::PetBase* pet = Pet();
    ASSERT_NE(pet, nullptr);
    // Without a target beforehand, the null after the win would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return pet->GetTarget() != nullptr; }, 30));
    Avatar()->Win();
    // Checked with no step in between, so the target has to be dropped within the call to Win
    // itself.
    EXPECT_EQ(pet->GetTarget(), nullptr);
}

TEST_F(PetInStage, TheAvatarsFallLeavesThePetWithoutATarget) {
    Boot(kWolfStage, "Gameplay");
    ToStage();
    game::PetBase* pet = Pet();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(RunUntil([&] { return pet->GetTarget() != nullptr; }, 30));
    // Far more than the save's 3000 health, so one hit is certain to fell the avatar; the target
    // must be gone when the call returns.
    Avatar()->health->TakeDamage(1e9, false, true);
    EXPECT_EQ(pet->GetTarget(), nullptr);
}

TEST_F(PetInStage, ThePetShopShowsAPetThatStandsStillUntilTheShopCloses) {
    Boot(R"({"user":{"firstRename":true,"totalLv":3},"petData":{"petUnlock":[0,2],"currentPetsIndex":0}})",
         "Gameplay");
    auto* cm = game::CharacterManager::Existing();
    // The spot has to be set before ShowPet, which places the pet there.
    cm->petTrans = engine::Ref<engine::GameObject>(engine.CreateGameObject("PetShopSpot"));
    cm->petTrans->GetTransform().SetPosition({6, 0, 6});
    cm->ShowPet();
    game::PetBase* pet = Pet();
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->doShow);
    EXPECT_EQ(pet->GetTransform().GetPosition(), glm::vec3(6, 0, 6));
    Seconds(2);
    EXPECT_EQ(pet->GetTransform().GetPosition(), glm::vec3(6, 0, 6)) << "on show it does nothing";
    // Pet 2, the second one this save owns, takes the place of the one on show. The old pointer is
    // not used after this.
    cm->UpdatePet(2);
    engine.Step(kFrame);
    game::PetBase* pig = Pet();
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->GetGameObject().GetName(), "PetPig(Clone)");
    EXPECT_TRUE(pig->doShow);
    EXPECT_EQ(pig->player.Get(), game::CharacterManager::GetCurrentPlayer()) << "a choice links it";
    cm->EndShow();
    EXPECT_FALSE(pig->doShow);
    Seconds(3);
    // A unit or more from the shop's spot shows that the pet moves by itself again once doShow is
    // off.
    EXPECT_GT(glm::distance(pig->GetTransform().GetPosition(), glm::vec3(6, 0, 6)), 1.0f)
        << "back to the avatar's side";
}

TEST_F(PetInStage, TheRescuePetHidesInItsBushShowsItsMarkerAndRunsToTheAvatarWhenTheBossFalls) {
    Boot("", "Wave1", false);
    engine::GameObject* rescue = Rescue();
    ASSERT_NE(rescue, nullptr);
    auto* save = rescue->GetComponent<game::PetSave>();
    const glm::vec3 bush = save->bush->GetTransform().GetPosition();
    EXPECT_TRUE(rescue->ActiveInHierarchy());
    EXPECT_LT(glm::distance(rescue->GetTransform().GetPosition(), bush), 1e-4f) << "in its bush";
    EXPECT_FALSE(save->emoji->ActiveSelf());
    EXPECT_FALSE(save->scare->ActiveSelf());
    Seconds(2.1f);
    EXPECT_TRUE(save->locationIcon->ActiveSelf());

    game::Player* avatar = Avatar();
    ASSERT_NE(avatar, nullptr);
    // Read before the run and still valid at its end, as the avatar does not walk while the time
    // scale is 0.
    const glm::vec3 spot = avatar->petPos[1]->GetTransform().GetPosition();
    engine.SetTimeScale(0);  // the run is on real time
    game::EventGlobalManager::Instance()->OnCompleteLevel.Dispatch();
    EXPECT_TRUE(save->emoji->ActiveSelf());
    EXPECT_EQ(save->animator->GetFloat("Speed"), 1);
    // Halfway through the two-second run; the further 1.05 s end just past it, when the pet must
    // stand on the spot to within a thousandth.
    Seconds(1);
    EXPECT_GT(glm::distance(rescue->GetTransform().GetPosition(), spot), 0.5f) << "still on its way";
    Seconds(1.05f);
    EXPECT_LT(glm::distance(rescue->GetTransform().GetPosition(), spot), 1e-3f) << "two real seconds";
}

TEST_F(PetInStage, TheRescuePetShowsItsMarkerInTheFirstStageAndIsAbsentAfterIt) {
    // There is no Boot here, so the configuration and the pets' templates are loaded by hand
    // before a rescue pet can be made.
    game::ConfigLoader::EnsureLoaded();
    std::vector<std::string> errors;
    ASSERT_TRUE(content::PetTemplates::CheckContent(engine, errors));
    auto* gm = game::GameManager::Instance();
    for (int totalLv : {1, 2, 6}) {
        // Set before the pet is made, since its first frame already shows or hides it by this
        // level.
        gm->data.user.totalLv = totalLv;
        engine::GameObject* root = content::PetTemplates::AddRescuePet(engine, {0, 0, 0});
        engine::GameObject* rescue = root->GetTransform().Find("RescuePet");
        auto* save = rescue->GetComponent<game::PetSave>();
        engine.Step(kFrame);
        EXPECT_EQ(rescue->ActiveSelf(), totalLv == 1) << totalLv;
        if (totalLv == 1) {
            engine.SetTimeScale(0);  // the marker comes on real time
            EXPECT_FALSE(save->locationIcon->ActiveSelf());
            // With the frame stepped above this comes to about 1.97 s, just short of the marker's
            // 2 s; the next 0.1 s crosses it.
            Seconds(1.95f);
            EXPECT_FALSE(save->locationIcon->ActiveSelf());
            Seconds(0.1f);
            EXPECT_TRUE(save->locationIcon->ActiveSelf()) << "2 s after its first frame";
            engine.SetTimeScale(1);
        }
        game::EventGlobalManager::Instance()->OnCompleteLevel.Dispatch();
        // Longer than the two-second run, so a pet that did run would have left the origin by now.
        Seconds(2.1f);
        if (totalLv > 1) {
            EXPECT_EQ(rescue->GetTransform().GetPosition(), glm::vec3(0.0f)) << "it never runs";
        }
        // Removed before the next level's pet is added, so that each round has one rescue pet to
        // answer the event.
        engine.Destroy(root);
        engine.Step(kFrame);
    }
}

}  // namespace pettest
