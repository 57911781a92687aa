// One sword of the sword ring: a trigger volume that hits every fighter it sweeps into.
#pragma once

#include "engine/physics/TriggerListener.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class ItemSwordTornado : public QVBehaviour, public engine::TriggerListener {
public:
    void SetDamagePerTrigger(double value) { _dmgPerTrigger = value; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    double _dmgPerTrigger = 0;
};

}  // namespace game
