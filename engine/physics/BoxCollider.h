// A box of the given size around center, turned and scaled with its object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    WorldShape ShapeFor(const glm::mat4& localToWorld) const override;
};

}  // namespace engine
