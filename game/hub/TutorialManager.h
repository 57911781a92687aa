// The hub's guide to the gate: an effect at the avatar's feet that points at its target (the gate
// until told otherwise), shown until the player has been back from a stage once. The first time
// it shows, the gate's tutorial camera shows the gate too.
#pragma once

#include "engine/render/ParticleEmitter.h"
#include "game/core/framework/Singleton.h"

namespace game {

class TutorialManager : public SingletonDestroy<TutorialManager> {
public:
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> gatePoint;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> player;  // the avatar; taken from the scene's spawner when unset
    float maxDis = 0;

    void CheckTutGatePoint();
    void SetTarget(engine::GameObject* newTarget) { target = engine::Ref<engine::GameObject>(newTarget); }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
