// A whirlwind that travels along its forward axis and hits every fighter it rolls into.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class Tonardo : public SkillEffectBase {
public:
    float speedMove = 4.0f;  // units per second at game speed 1
    float refeshRate = 0.1f;
    float timeToDamage = 0.5f;

protected:
    void Update() override;
    void SetSpeed(float speed) override;
};

}  // namespace game
