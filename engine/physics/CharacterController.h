// An upright capsule the game walks around with Move. Moves are gathered and carried out on the
// physics system's next fixed step: the capsule slides along the solid colliders in its way
// instead of stopping dead, and never ends inside one. isGrounded tells whether, after the last
// step, there is ground (a surface no steeper than slopeLimit) within skinWidth under the capsule.
// It is a collider itself, so triggers see it; it has no gravity of its own (the game adds a fall
// to its moves).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float skinWidth = 0.08f;
    float slopeLimit = 45.0f;  // degrees
    bool isGrounded = false;
    glm::vec3 velocity{0.0f};  // of the last step, after sliding

    void Move(const glm::vec3& delta) { _pendingMove += delta; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    WorldShape ShapeFor(const glm::mat4& localToWorld) const override;

private:
    friend class Physics;
    int _controllerIndex = -1;
    glm::vec3 _pendingMove{0.0f};
};

}  // namespace engine
