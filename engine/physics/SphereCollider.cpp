/*
 * Builds a world sphere that stays round under uneven scale by taking the largest stretch.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/ShapeScale.h"

namespace engine {

WorldShape SphereCollider::ShapeFor(const glm::mat4& localToWorld) const {
    ShapeScale scale(localToWorld);
    return WorldShape::Sphere(scale.Point(center), radius * scale.Largest());
}

}  // namespace engine
