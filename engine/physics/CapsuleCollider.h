// A capsule around center: height is its full length, caps included, along the object's local
// axis given by direction (0 x, 1 y, 2 z). A height under twice the radius makes it a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    WorldShape ShapeFor(const glm::mat4& localToWorld) const override;
};

}  // namespace engine
