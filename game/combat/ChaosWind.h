// A storm of blades: a sphere volume slides forward from the cast point on unscaled time.
#pragma once

#include "game/combat/SphereSweep.h"

namespace game {

class ChaosWind : public SphereSweep {
public:
    float zColliderMove = 11.0f;  // distance

protected:
    void Activate() override;
    void Sweep(engine::SphereCollider& sphere, float t) override;
};

}  // namespace game
