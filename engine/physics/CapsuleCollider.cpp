/*
 * Places the capsule in the world, its radius scaled by the larger of the two stretches across the
 * axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/ShapeScale.h"

namespace engine {

WorldShape CapsuleCollider::ShapeFor(const glm::mat4& localToWorld) const {
    ShapeScale scale(localToWorld);
    int axis = std::clamp(direction, 0, 2);
    float across = std::max(scale.stretch[(axis + 1) % 3], scale.stretch[(axis + 2) % 3]);
    float r = radius * across;
    // Height 2 and radius 0.5 with a stretch of 2 along the axis only give half 1.5.
    float half = std::max(height * 0.5f * scale.stretch[axis] - r, 0.0f);
    glm::vec3 c = scale.Point(center);
    return WorldShape::Capsule(c - scale.axes[axis] * half, c + scale.axes[axis] * half, r);
}

}  // namespace engine
