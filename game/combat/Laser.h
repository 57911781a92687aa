// A beam that switches on after a delay, sweeps about its up axis for its last second and goes off.
#pragma once

#include "game/combat/SkillEffectBase.h"

namespace game {

class Laser : public SkillEffectBase {
public:
    float timeDelayForRotate = 1.0f;
    float timeDelayForTrigger = 1.45f;
    float rotationSpeed = 45.0f;  // degrees per second

    bool IsRotating() const { return _isRotating; }

protected:
    void Start() override;
    void Update() override;
    void SetSpeed(float speed) override;
    void Hit(CharacterBase& fighter) override { PlainHit(fighter); }

private:
    bool _isRotating = false;
};

}  // namespace game
