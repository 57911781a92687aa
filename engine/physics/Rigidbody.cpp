/*
 * Enters the body in the physics system's list while it is enabled; Physics does the stepping.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"

namespace engine {

void Rigidbody::OnEnable() {
    GetEngine().GetSystem<Physics>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = GetEngine().FindSystem<Physics>()) physics->RemoveBody(*this);
}

}  // namespace engine
