// The portal between the hub and the stages: in the hub the avatar walks in and the current stage
// loads; in a stage the avatar emerges from it, and after a won stage it opens beside the avatar,
// pulls it in and the next stage loads.
#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class Player;

class GatePoint : public QVBehaviour, public engine::TriggerListener {
public:
    static constexpr float kGateSeconds = 0.5f;
    static constexpr float kOpenScale = 5.0f;
    static constexpr float kNextSceneDelay = 0.5f;  // real seconds

    float timeToMove = 1.0f;
    float timeToAttrach = 1.5f;
    engine::Ref<engine::GameObject> gateEffect;
    engine::Ref<engine::ParticleEmitter> lightEffect;
    engine::Ref<engine::GameObject> _positionLocation;
    // Only the hub's gate starts a load when the avatar walks in; a stage gate only emerges and pulls.
    bool loadsOnEnter = false;

    engine::GameObject* PositionTeleport() const { return _positionLocation.Get(); }

    void SpawnPlayer(Player& player, engine::GameObject* spawn);
    void AttractPlayer(Player& player);
    void PlayerMoveToGate(engine::Transform& player);
    void NextScene();
    // Whether the scene change has been asked for.
    bool Leaving() const { return _leaving; }

    void OnTriggerEnter(engine::Collider& other) override;

    // The stage scene of the current map.
    static int StageScene();

private:
    void RestartLight();
    void EnterStage();
    void AfterPull();
    static void Float(engine::GameObject& go);

    bool _leaving = false;
};

}  // namespace game
