// Ice that strikes twice: a pulse after a delay and another when it breaks, each at half damage.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class IceSkill : public SkillEffectBase {
public:
    float timeToDmg = 0.3f;
    float timeToBreak = 0.6f;

protected:
    void Activate() override;
    void SetSpeed(float speed) override;
};

}  // namespace game
