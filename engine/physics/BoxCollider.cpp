#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeScale.h"

namespace engine {

WorldShape BoxCollider::ShapeFor(const glm::mat4& localToWorld) const {
    ShapeScale scale(localToWorld);
    return WorldShape::Box(scale.Point(center), scale.axes, glm::abs(size) * 0.5f * scale.stretch);
}

}  // namespace engine
