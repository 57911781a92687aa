// A wild slice: a sphere volume that grows from the cast point on unscaled time.
#pragma once

#include "game/combat/SphereSweep.h"

namespace game {

class WildSlice : public SphereSweep {
public:
    float maxScale = 15.0f;  // radius

protected:
    void Activate() override;
    void Sweep(engine::SphereCollider& sphere, float t) override;
};

}  // namespace game
