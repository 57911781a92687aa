/*
 * Builds the controller's capsule and enters it in the physics system twice: as a collider through
 * the base class, then as a controller.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeScale.h"

namespace engine {

WorldShape CharacterController::ShapeFor(const glm::mat4& localToWorld) const {
    // Upright whatever the object's rotation, as characters turn but never tip over.
    ShapeScale scale(localToWorld);
    float r = radius * std::max(scale.stretch.x, scale.stretch.z);
    // half leaves out the caps and stops at zero, where the capsule becomes a sphere.
    float half = std::max(height * 0.5f * scale.stretch.y - r, 0.0f);
    glm::vec3 c = scale.Point(center);
    glm::vec3 up(0, 1, 0);
    return WorldShape::Capsule(c - up * half, c + up * half, r);
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    GetPhysics().AddController(*this);
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    if (auto* physics = GetEngine().FindSystem<Physics>()) physics->RemoveController(*this);
    // Cleared so that a later enable starts at rest, without a stale move.
    _pendingMove = glm::vec3(0);
    velocity = glm::vec3(0);
    isGrounded = false;
}

}  // namespace engine
