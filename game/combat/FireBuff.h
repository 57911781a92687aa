// A burning area: after a charge-up its volume pulses at a fixed interval, the ticks sharing the skill
// damage.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class FireBuff : public SkillEffectBase {
public:
    float timeToDamage = 0.5f;
    float timeToActive = 1.0f;
    float timeEndDmg = 3.0f;
    float yPos = 0;

protected:
    void Start() override;
    void Update() override;
    void SetSpeed(float speed) override;
    void Hit(CharacterBase& fighter) override { PlainHit(fighter); }

private:
    float _elapsedSecond = 0;
    float _shakeTime = 0;
};

}  // namespace game
