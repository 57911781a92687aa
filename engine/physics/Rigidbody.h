// Moves its object on the physics system's fixed step. A dynamic body falls under the world's
// gravity (when useGravity), travels at velocity, spins at angularVelocity and is pushed out of the solid
// colliders it runs into, losing the speed that drove it in. A kinematic body is moved only by the game,
// through its transform; dynamic bodies are pushed out of it as out of any static collider. Bodies do not
// push each other.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace engine {

class Physics;

class Rigidbody : public Component {
public:
    glm::vec3 velocity{0.0f};
    // Degrees per second about the world's X, Y and Z axes; turns the object, never its path.
    glm::vec3 angularVelocity{0.0f};
    bool useGravity = true;
    bool isKinematic = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    int _index = -1;
};

}  // namespace engine
