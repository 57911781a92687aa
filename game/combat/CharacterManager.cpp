#include "game/combat/CharacterManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/GatePoint.h"
#include "game/combat/PetBase.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

engine::GameObject* CharacterManager::GetCurrentPlayer() {
    CharacterManager* cm = Existing();
    return cm ? cm->currentPlayer.Get() : nullptr;
}

bool CharacterManager::InModeScene() const {
    engine::Scene* scene = GetEngine().GetActiveScene();
    return scene && (scene->GetName() == "FightTourament" || scene->GetName() == "Date");
}

void CharacterManager::Start() {
    auto* gm = GameManager::Existing();
    if (!gm || playerLevel.empty() || currentPlayer.Get()) return;
    _preparedTier = TierOf(gm->data.armor.currentSelectedIndex);
    _preparedModel = engine::Ref<engine::GameObject>(
        GetEngine().InstantiateInactive(playerLevel[static_cast<size_t>(_preparedTier)], spawnPos.Get()));
}

int CharacterManager::TierOf(int level) const {
    // A tier beyond the models of this scene shows the last one.
    return std::clamp(level, 0, static_cast<int>(playerLevel.size()) - 1);
}

engine::GameObject* CharacterManager::TakePrepared(int tier) {
    engine::GameObject* go = _preparedModel.Get();
    _preparedModel = {};
    if (!go || go->IsDestroyRequested()) return nullptr;
    if (tier == _preparedTier && go->GetTransform().GetParent() == spawnPos.Get()) {
        go->SetActive(true);
        return go;
    }
    GetEngine().Destroy(go);
    return nullptr;
}

engine::GameObject* CharacterManager::CreateModel(int level, const glm::vec3& position) {
    if (playerLevel.empty()) return nullptr;
    const int tier = TierOf(level);
    engine::GameObject* go = TakePrepared(tier);
    if (!go) go = GetEngine().Instantiate(playerLevel[static_cast<size_t>(tier)], spawnPos.Get());
    go->GetTransform().SetPosition(position);
    go->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    currentPlayer = engine::Ref<engine::GameObject>(go);
    return go;
}

void CharacterManager::SpawnPlayer(int level) {
    auto* gm = GameManager::Existing();
    engine::GameObject* at = spawnPos.Get();
    const bool modeScene = InModeScene();
    glm::vec3 position = gm ? gm->spawn : glm::vec3(0.0f);
    if ((gm && gm->resetSpawn) || modeScene || !gm) {
        const int index = gm ? gm->spawnPosIndex : 0;
        if (at && index >= 0 && index < static_cast<int>(spawnPosList.size()))
            if (auto* spot = spawnPosList[static_cast<size_t>(index)].Get())
                at->GetTransform().SetPosition(spot->GetTransform().GetPosition());
        position = at ? at->GetTransform().GetPosition() : glm::vec3(0.0f);
    }
    engine::GameObject* avatar = CreateModel(level, position);
    if (!avatar) return;
    if (auto* cam = followCamPos.Get()) {
        cam->GetTransform().SetParent(avatar, false);
        cam->GetTransform().localPosition = {0, kCameraAnchorHeight, 0};
    }
    if (modeScene) {
        if (auto* name = avatar->GetTransform().Find("NameLabel")) name->SetActive(false);
    } else {
        SpawnPets();
    }
}

void CharacterManager::SpawnPlayerInFarm(int level) {
    engine::GameObject* at = spawnPos.Get();
    engine::GameObject* avatar = CreateModel(level, at ? at->GetTransform().GetPosition() : glm::vec3(0.0f));
    if (!avatar) return;
    if (auto* cam = followCamPos.Get()) cam->GetTransform().SetParent(avatar, true);
    SpawnPets();
    if (auto* gate = gatePoint.Get())
        if (auto* player = avatar->GetComponent<Player>()) gate->SpawnPlayer(*player, at);
}

engine::GameObject* CharacterManager::CreatePet(int index, const glm::vec3& position) {
    auto* cfg = ConfigManager::Existing();
    if (!cfg || index < 0 || index >= static_cast<int>(cfg->petConfig.size())) return nullptr;
    const engine::Template& t = cfg->petConfig[static_cast<size_t>(index)].petTemplates;
    if (t.name.empty()) return nullptr;
    engine::GameObject* pet = GetEngine().Instantiate(t, &GetGameObject());
    pet->GetTransform().SetPosition(position);
    pet->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    return pet;
}

void CharacterManager::SpawnPets() {
    auto* gm = GameManager::Existing();
    engine::GameObject* avatar = currentPlayer.Get();
    if (!gm || !avatar) return;
    engine::GameObject* pet = CreatePet(gm->data.petData.currentPetsIndex,
                                        avatar->GetTransform().GetPosition() + glm::vec3(0, 0, kPetOffset));
    if (!pet) return;
    pet->GetTransform().localRotation = avatar->GetTransform().localRotation;
    currentPets = engine::Ref<engine::GameObject>(pet);
    LinkPet(*avatar);
}

void CharacterManager::LinkPet(engine::GameObject& avatar) {
    engine::GameObject* petGo = currentPets.Get();
    auto* pet = petGo ? petGo->GetComponent<PetBase>() : nullptr;
    if (pet) pet->player = engine::Ref<engine::GameObject>(&avatar);
    if (auto* stage = avatar.GetComponent<Player>()) {
        stage->pet = engine::Ref<PetBase>(pet);
        if (pet) pet->idlePos = stage->petPos;
    } else if (auto* hub = avatar.GetComponent<PlayerController>()) {
        hub->pet = currentPets;
        if (!pet) return;
        pet->idlePos = hub->petPos;
        // The hub avatar runs its pet at game speed 1.
        pet->UpdateSpeed(1);
    }
}

void CharacterManager::SetPetShow(bool show) {
    engine::GameObject* petGo = currentPets.Get();
    if (auto* pet = petGo ? petGo->GetComponent<PetBase>() : nullptr) pet->doShow = show;
}

void CharacterManager::LeaveStickControl(const std::string& controller) {
    engine::GameObject* avatar = currentPlayer.Get();
    if (!avatar) return;
    if (auto* pc = avatar->GetComponent<PlayerController>()) pc->SetEnabled(false);
    if (auto* agent = avatar->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* icon = avatar->GetTransform().Find("LocationIcon")) icon->SetActive(false);
    if (auto* an = avatar->GetComponent<engine::Animator>(); an && !controller.empty())
        an->SetController(engine::AnimatorControllerLibrary::Get(controller));
}

void CharacterManager::AddPlayerInFight() {
    LeaveStickControl(fightAnimator);
}

engine::GameObject* CharacterManager::AddPlayerInDate() {
    LeaveStickControl(date);
    return currentPlayer.Get();
}

void CharacterManager::ShowPet() {
    if (auto* cams = CameraManager::Existing()) CameraManager::SwitchCamera(cams->petCam.Get());
    engine::GameObject* pet = currentPets.Get();
    engine::GameObject* spot = petTrans.Get();
    if (!pet) {
        UpdatePet(0);
        return;
    }
    if (auto* petBase = pet->GetComponent<PetBase>(); petBase && spot)
        petBase->MoveToShop(spot->GetTransform());
    else if (spot)
        pet->GetTransform().SetPosition(spot->GetTransform().GetPosition());
    SetPetShow(true);
}

void CharacterManager::UpdatePet(int petIndex) {
    UpdatePetView(petIndex);
    if (engine::GameObject* avatar = currentPlayer.Get()) LinkPet(*avatar);
    SetPetShow(true);
}

void CharacterManager::UpdatePetView(int index) {
    if (auto* old = currentPets.Get()) GetEngine().Destroy(old);
    engine::GameObject* spot = petTrans.Get();
    currentPets = engine::Ref<engine::GameObject>(
        CreatePet(index, spot ? spot->GetTransform().GetPosition() : GetTransform().GetPosition()));
}

void CharacterManager::EndShow() {
    if (auto* cams = CameraManager::Existing()) CameraManager::SwitchCamera(cams->GetPlayerCamera());
    SetPetShow(false);
}

void CharacterManager::AttractPlayerInFarm() {
    engine::GameObject* avatar = currentPlayer.Get();
    GatePoint* gate = gatePoint.Get();
    if (!avatar || !gate) return;
    auto* player = avatar->GetComponent<Player>();
    if (!player) return;
    const engine::Transform& t = avatar->GetTransform();
    glm::vec3 back = glm::angleAxis(glm::radians(kAttractTurn), glm::vec3(0, 1, 0)) * -t.Forward();
    gate->GetTransform().SetPosition(t.GetPosition() + kAttractDistance * back);
    gate->AttractPlayer(*player);
}

void CharacterManager::UpdatePlayerLevel(int level) {
    engine::GameObject* old = currentPlayer.Get();
    if (!old) return;
    const glm::vec3 position = old->GetTransform().GetPosition();
    const glm::quat rotation = old->GetTransform().localRotation;
    if (auto* cam = followCamPos.Get()) cam->GetTransform().SetParent(spawnPos.Get(), true);
    // Off at once, so the new model's controller is not pushed out of the old one's body.
    old->SetActive(false);
    GetEngine().Destroy(old);
    engine::GameObject* avatar = CreateModel(level, position);
    if (!avatar) return;
    avatar->GetTransform().localRotation = rotation;
    if (auto* player = avatar->GetComponent<Player>()) player->upgradeState = true;
    if (auto* cam = followCamPos.Get()) cam->GetTransform().SetParent(avatar, true);
    if (!upgradeLevelEffect.name.empty())
        if (engine::Transform* fx = PoolHelper::Spawn(upgradeLevelEffect, avatar)) {
            fx->localPosition = glm::vec3(0.0f);
            fx->localRotation = glm::quat(1, 0, 0, 0);
        }
    LinkPet(*avatar);
}

void CharacterManager::HideTut() {
    if (auto* t = tutorial.Get()) t->SetActive(false);
}

}  // namespace game
