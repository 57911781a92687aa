// A storm of blades: a sphere volume slides forward from the cast point on unscaled time.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class ChaosWind : public SkillEffectBase {
public:
    float timeMove = 0.58f;
    float zColliderMove = 11.0f;  // distance

protected:
    void Activate() override;
    void Update() override;
    void SetSpeed(float speed) override;

private:
    float _slid = 0;
};

}  // namespace game
