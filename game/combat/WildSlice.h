// A wild slice: a sphere volume that grows from the cast point on unscaled time.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class WildSlice : public SkillEffectBase {
public:
    float timeMove = 0.58f;
    float maxScale = 15.0f;  // radius

protected:
    void Activate() override;
    void Update() override;
    void SetSpeed(float speed) override;

private:
    float _grown = 0;
};

}  // namespace game
