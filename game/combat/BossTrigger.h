// The boss arena's trigger volume: off until the boss is called, then engages the avatar once.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class BossTrigger : public QVBehaviour, public engine::TriggerListener {
public:
    void FightBoss();
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Collider* ColliderTrigger() const { return _colliderTrigger.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Collider> _colliderTrigger;
};

}  // namespace game
