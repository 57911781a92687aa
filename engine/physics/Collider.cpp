/*
 * Joins colliders to the physics system and turns their transforms into world shapes through each
 * subclass's ShapeFor.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {

WorldShape Collider::ComputeWorldShape() const {
    return ShapeFor(GetTransform().LocalToWorld());
}

Physics& Collider::GetPhysics() const {
    return GetEngine().GetSystem<Physics>();
}

void Collider::OnEnable() {
    GetPhysics().AddCollider(*this);
}

void Collider::OnDisable() {
    // Does nothing if no physics system is found.
    if (auto* physics = GetEngine().FindSystem<Physics>()) physics->RemoveCollider(*this);
}

}  // namespace engine
