// Per scene: spawns the avatar (its model chosen by the owned armor tier) and its pet into the hub,
// a stage, the duel arena or the date, and rebuilds it when the armor changes.
#pragma once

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
    void UpdatePlayerLevel(int level);
    void HideTut();

private:
    engine::GameObject* CreateModel(int level, const glm::vec3& position);
    bool InModeScene() const;
};

}  // namespace game
