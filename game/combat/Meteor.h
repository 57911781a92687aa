// One meteor that explodes where it was cast after a delay.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class Meteor : public SkillEffectBase {
public:
    float timeToExplo = 0.75f;

protected:
    void Start() override;
    void SetSpeed(float speed) override;
    void Hit(CharacterBase& fighter) override { PlainHit(fighter); }
};

}  // namespace game
