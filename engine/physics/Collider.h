// Base of the shapes that take part in physics: solid colliders block rigid bodies and character
// controllers; triggers only report who is inside them. A collider joins the physics system when
// it is enabled and leaves it when it is disabled or destroyed; leaving ends its trigger pairs at
// once. Its layer and tag are its object's.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Physics;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    int GetLayer() const { return GetGameObject().GetLayer(); }
    bool CompareTag(const std::string& tag) const { return GetGameObject().CompareTag(tag); }
    // The shape as it stands in the world now, from the object's transform.
    WorldShape ComputeWorldShape() const;
    // Whether the physics system currently knows this collider (enabled on an active object).
    bool IsInWorld() const { return _index >= 0; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape for an object whose local-to-world matrix is localToWorld.
    virtual WorldShape ShapeFor(const glm::mat4& localToWorld) const = 0;
    Physics& GetPhysics() const;

private:
    friend class Physics;
    int _index = -1;  // place in the physics system's list, for swap-removal
    WorldShape _shape;
    Bounds _bounds;
    bool _onDynamicBody = false;       // moved by a rigid body, so other bodies pass through it
    std::vector<Collider*> _touching;  // trigger partners of the pairs now active
};

}  // namespace engine
