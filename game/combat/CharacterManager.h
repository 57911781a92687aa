// Per scene: spawns the avatar (its model chosen by the owned armor tier) and its pet into the hub,
// a stage, the duel arena or the date, and rebuilds it when the armor changes.
#pragma once

#include <string>
#include <vector>

#include "game/core/framework/QVBehaviour.h"
#include "game/core/framework/Singleton.h"

namespace game {

class GatePoint;
class Player;

class CharacterManager : public SingletonDestroy<CharacterManager> {
public:
    static constexpr float kCameraAnchorHeight = 0.04f;
    static constexpr float kPetOffset = 0.7f;
    static constexpr float kAttractDistance = 3.0f;
    static constexpr float kAttractTurn = -70.0f;  // degrees about the up axis

    std::vector<engine::Template> playerLevel;  // index = armor tier
    engine::Ref<engine::GameObject> currentPlayer;
    std::vector<engine::Ref<engine::GameObject>> spawnPosList;
    engine::Ref<engine::GameObject> spawnPos;
    engine::Ref<engine::GameObject> followCamPos;
    // The avatar's animator controllers in the duel and on the date (library names; empty keeps its own).
    std::string fightAnimator;
    std::string date;
    engine::Template upgradeLevelEffect;  // an empty name means none
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> petTrans;
    engine::Ref<engine::GameObject> currentPets;
    engine::Ref<GatePoint> gatePoint;

    // The avatar of the running scene, or none.
    static engine::GameObject* GetCurrentPlayer();

    void SpawnPlayer(int level);
    void SpawnPlayerInFarm(int level);
    void SpawnPets();
    void AttractPlayerInFarm();
    // The avatar leaves stick control for the duel or the date; their fighters take it over.
    void AddPlayerInFight();
    // The avatar for the date scene to take over, or none.
    engine::GameObject* AddPlayerInDate();
    void UpdatePlayerLevel(int level);
    void HideTut();
    // The pet shop's preview: the pet camera and the pet on the shop's spot.
    void ShowPet();
    void UpdatePet(int petIndex);
    void UpdatePetView(int index);
    void EndShow();

protected:
    void Start() override;

private:
    // The first avatar's model, built switched off while the scene's loading cover is still up, so
    // the frame that reveals the scene only wakes it.
    engine::Ref<engine::GameObject> _preparedModel;
    int _preparedTier = -1;

    int TierOf(int level) const;
    engine::GameObject* TakePrepared(int tier);
    engine::GameObject* CreateModel(int level, const glm::vec3& position);
    engine::GameObject* CreatePet(int index, const glm::vec3& position);
    // The current pet follows `avatar`: its rest spots are the avatar's, and the avatar knows it.
    void LinkPet(engine::GameObject& avatar);
    void SetPetShow(bool show);
    void LeaveStickControl(const std::string& controller);
    bool InModeScene() const;
};

}  // namespace game
