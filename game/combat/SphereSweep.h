// A skill effect whose sphere volume sweeps over timeMove seconds of unscaled time from the cast;
// each kind says what the sweep does to the sphere at a point of it (0 at the cast, 1 at the end).
#pragma once

#include "engine/physics/SphereCollider.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

class SphereSweep : public SkillEffectBase {
public:
    float timeMove = 0.58f;

protected:
    void Activate() override;
    void Update() override;
    void SetSpeed(float speed) override;
    virtual void Sweep(engine::SphereCollider& sphere, float t) = 0;

private:
    float _elapsed = 0;
};

}  // namespace game
