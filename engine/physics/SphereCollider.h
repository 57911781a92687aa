// A ball around center; its radius grows with the object's largest scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    WorldShape ShapeFor(const glm::mat4& localToWorld) const override;
};

}  // namespace engine
