/*
 * Checks where, when and with what the avatar is put into a scene. Scenes are loaded through the
 * loading manager, and frames are stepped until the character manager reports a new current
 * player. One group looks behind the loading cover, where the screen and the first model are built
 * inactive and later shown as the same objects, which Refs taken early prove. The others change
 * armor or pet in the hub and check that the replacement takes over the place and the links of the
 * old one.
 */
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "game/combat/PlayerController.h"

namespace avatartest {

class AvatarSpawn : public AvatarFixture {
protected:
    // Loads a scene whose spawner then puts the avatar in with SpawnPlayer, as the duel and the date do.
    game::CharacterManager* LoadAndSpawn(game::SceneIndex scene) {
        // The callback runs later, while RunUntil below is stepping frames. By then the new
        // scene's character manager is the one that Existing returns.
        game::LoadingManager::Instance()->LoadScene(scene, [this] {
            game::CharacterManager::Existing()->SpawnPlayer(gm->data.armor.currentSelectedIndex);
        });
        // Holds on to the avatar of the scene being left. Waiting for this Ref to die as well as
        // for a current player keeps the old avatar from being taken for the new one.
        engine::Ref<engine::GameObject> before(game::CharacterManager::GetCurrentPlayer());
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns nothing.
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
    Boot(R"({"user":{"firstRename":true,"totalLv":3},"petData":{"petUnlock":[0],"currentPetsIndex":0}})",
         "Gameplay");
    EXPECT_NE(game::CharacterManager::Existing()->currentPets.Get(), nullptr) << "the hub brings the pet";
    // The two scenes use different spots, 1 and 0, so an avatar that went to one fixed spot would
    // fail in one of them.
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
    Boot(R"({"user":{"firstRename":true,"totalLv":3}})", "Gameplay");
    gm->resetSpawn = false;
    // A made-up position, far enough from any rounding to show that it was taken from here.
    gm->spawn = {4, 0, 2};
    LoadAndSpawn(game::SceneIndex::Gameplay);
    EXPECT_LT(
        glm::distance(game::CharacterManager::GetCurrentPlayer()->GetTransform().GetPosition(), gm->spawn),
        1e-4f);
}

// The avatar models waiting under the scene's spawn spot: the shown one and any built ahead.
std::vector<engine::GameObject*> ModelsAtSpawn(game::CharacterManager& cm) {
    std::vector<engine::GameObject*> models;
    // A child's Ref may be empty, and an object whose destruction was requested can still hang
    // under the spot until the engine removes it. Both are left out, so the count holds models
    // that stay.
    for (auto& child : cm.spawnPos->GetTransform().GetChildren())
        if (engine::GameObject* go = child.Get();
            go && go->GetName().starts_with("Player") && !go->IsDestroyRequested())
            models.push_back(go);
    return models;
}

TEST_F(AvatarSpawn, AFirstLaunchBuildsItsScreenAndAvatarAtTheEndOfTheLoadAndShowsThoseSame) {
    // Calls the base Boot on purpose: the avatar fixture's own runs on until the avatar is there,
    // which is past everything checked here.
    ASSERT_NO_FATAL_FAILURE(HubFixture::Boot(""));
    auto screen = [] {
        auto* gui = game::GUIManager::Existing();
        return gui ? gui->GetPanel(game::UiPanelType::PlayScreen) : nullptr;
    };
    // The first check has to fall early in the load, so it stops at the moment the load is
    // counted.
    ASSERT_TRUE(RunUntil([&] { return Loads() > 0; }, 10));
    EXPECT_EQ(screen(), nullptr) << "not at the start of the load: it would be cold by its end";
    ASSERT_TRUE(RunUntil([&] { return screen() != nullptr; }, 30));
    EXPECT_TRUE(SceneIs("Wave1"));
    EXPECT_TRUE(engine.GetSystem<engine::NavMeshWorld>().IsMeshReady());
    EXPECT_FALSE(screen()->GetGameObject().ActiveSelf());
    // Refs to the screen and the model as they were built ahead. The comparisons at the end are by
    // identity, so a second copy that merely looked the same would fail.
    engine::Ref<game::UIPanel> built(screen());
    auto models = ModelsAtSpawn(*game::CharacterManager::Existing());
    ASSERT_EQ(models.size(), 1u);
    engine::Ref<engine::GameObject> ahead(models[0]);
    EXPECT_FALSE(ahead->ActiveSelf());
    EXPECT_EQ(game::CharacterManager::GetCurrentPlayer(), nullptr) << "the cover is still up";
    ASSERT_TRUE(RunUntil([] { return game::PlayScreen::Instance() != nullptr; }, 2));
    EXPECT_EQ(game::PlayScreen::Instance(), built.Get());
    EXPECT_EQ(game::CharacterManager::GetCurrentPlayer(), ahead.Get());
}

// The armor the save holds when the stage is built, and the armor chosen before it shows.
class AvatarBuiltAhead : public AvatarFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Takes the armor index at build time and the one at show time. If they are equal, the waiting
// model must be the one shown; if not, it must give way to a new one and be gone.
TEST_P(AvatarBuiltAhead, TheFirstModelIsBuiltBehindTheLoadingCoverAndWokenWhenTheStageShows) {
    const auto [builtFor, shownWith] = GetParam();
    Boot(R"({"user":{"firstRename":true,"totalLv":3}})", "Gameplay");
    // Set before the load begins, as the model built behind the cover follows the armor selected
    // at that time.
    gm->data.armor.currentSelectedIndex = builtFor;
    const auto stage = static_cast<game::SceneIndex>(gm->GetCurrentLevel());
    game::LoadingManager::Instance()->LoadScene(stage, [] { game::PlayScreen::Show(); });
    const std::string name = engine.SceneNameOf(static_cast<int>(stage));
    engine::Ref<engine::GameObject> ahead;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* cm = game::CharacterManager::Existing();
            if (!cm || !SceneIs(name)) return false;
            // Polled after each step, so the model is caught when it first appears and before the
            // stage shows.
            if (auto models = ModelsAtSpawn(*cm); !models.empty())
                ahead = engine::Ref<engine::GameObject>(models[0]);
            return ahead.Alive();
        },
        30));
    // Model names count from 1 and the armor index from 0: index 1 is Player2.
    EXPECT_EQ(ahead->GetName(), "Player" + std::to_string(builtFor + 1) + "(Clone)");
    EXPECT_FALSE(ahead->ActiveSelf()) << "nothing of it wakes before the stage shows";
    EXPECT_EQ(game::CharacterManager::GetCurrentPlayer(), nullptr);
    // The choice changes while the cover is still up, after the model was built and before it is
    // shown.
    gm->data.armor.currentSelectedIndex = shownWith;
    ASSERT_TRUE(RunUntil([] { return game::CharacterManager::GetCurrentPlayer() != nullptr; }, 30));
    // One more frame lets a model that was not used be removed before the models are counted.
    engine.Step(kFrame);
    engine::GameObject* shown = game::CharacterManager::GetCurrentPlayer();
    EXPECT_EQ(shown->GetName(), "Player" + std::to_string(shownWith + 1) + "(Clone)");
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(shown == ahead.Get(), builtFor == shownWith) << "a model of another tier is not used";
    EXPECT_EQ(ModelsAtSpawn(*game::CharacterManager::Existing()).size(), 1u) << "nothing is left over";
}

// The first pair keeps Player2 throughout. The second builds Player2 and shows Player4.
INSTANTIATE_TEST_SUITE_P(Armor, AvatarBuiltAhead, ::testing::Values(std::pair{1, 1}, std::pair{1, 3}));

TEST_F(AvatarSpawn, AnArmorChangeRebuildsTheAvatarInPlace) {
    Boot(R"({"user":{"firstRename":true,"totalLv":3}})", "Gameplay");
    auto* cm = game::CharacterManager::Existing();
    engine::GameObject* old = game::CharacterManager::GetCurrentPlayer();
    // Moved away from the spawn spot, so that being rebuilt in place differs from being spawned
    // again.
    old->GetTransform().SetPosition({2, 0, 3});
    engine::Ref<engine::GameObject> oldRef(old);
    cm->UpdatePlayerLevel(3);
    engine.Step(kFrame);
    engine::GameObject* now = game::CharacterManager::GetCurrentPlayer();
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(now->GetName(), "Player4(Clone)");
    EXPECT_LT(glm::distance(now->GetTransform().GetPosition(), glm::vec3(2, 0, 3)), 1e-4f);
    // The camera's follow point has to move to the new avatar, or it would go with the old one.
    EXPECT_EQ(cm->followCamPos->GetTransform().GetParent(), now);
}

TEST_F(AvatarSpawn, ThePetShopPreviewSwapsThePetOnItsSpotAndOnlyAChoiceLinksIt) {
    Boot(R"({"user":{"firstRename":true,"totalLv":3},"petData":{"petUnlock":[0],"currentPetsIndex":0}})",
         "Gameplay");
    auto* cm = game::CharacterManager::Existing();
    auto* hub = game::CharacterManager::GetCurrentPlayer()->GetComponent<game::PlayerController>();
    // Stands in for the pet shop's spot, at a position where no pet would be by chance.
    cm->petTrans = engine::Ref<engine::GameObject>(engine.CreateGameObject("PetShopSpot"));
    cm->petTrans->GetTransform().SetPosition({5, 0, 5});
    // The starting state: pet 0 from the save is both the one in the scene and the one the avatar
    // holds.
    ASSERT_EQ(hub->pet.Get(), cm->currentPets.Get());
    cm->UpdatePetView(1);
    engine.Step(kFrame);
    ASSERT_NE(cm->currentPets.Get(), nullptr);
    EXPECT_EQ(cm->currentPets->GetName(), "PetChicken(Clone)");
    EXPECT_EQ(cm->currentPets->GetTransform().GetPosition(), glm::vec3(5, 0, 5));
    EXPECT_NE(hub->pet.Get(), cm->currentPets.Get()) << "a view links nothing";
    // A choice replaces the pet too, but also hands it to the avatar's controller, which the view
    // of pet 1 did not do.
    cm->UpdatePet(2);
    engine.Step(kFrame);
    EXPECT_EQ(cm->currentPets->GetName(), "PetPig(Clone)");
    EXPECT_EQ(hub->pet.Get(), cm->currentPets.Get());
}

TEST_F(AvatarSpawn, ADuelTakesTheAvatarOffStickControl) {
    Boot(R"({"user":{"firstRename":true,"totalLv":3}})", "Gameplay");
    game::CharacterManager* cm = LoadAndSpawn(game::SceneIndex::FightTourament);
    cm->AddPlayerInFight();
    engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
    // Both movers must be off: the controller that follows the stick and the agent that walks the
    // mesh.
    EXPECT_FALSE(avatar->GetComponent<game::PlayerController>()->IsEnabled());
    EXPECT_FALSE(avatar->GetComponent<engine::NavMeshAgent>()->IsEnabled());
}

}  // namespace avatartest
