// A shield that, once armed, pulses damage around the avatar and then burns out twice as fast.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class SpikeShield : public SkillEffectBase {
public:
    float dmgFrequence = 0.5f;
    float timeToActive = 0.5f;

protected:
    void Activate() override;
    void Update() override;
    void OnDisable() override;

private:
    float _elapsedSecond = 0;
    float _activeCounter = 0;
};

}  // namespace game
