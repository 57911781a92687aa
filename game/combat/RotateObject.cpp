/*
 * Multiplies a small turn about the current right axis onto the rotation each update; a 0.02 s
 * frame gives 4 degrees.
 */
#include "game/combat/RotateObject.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void RotateObject::Update() {
    engine::Transform& t = GetTransform();
    const glm::vec3 axis = glm::normalize(t.Right());
    const float degrees = kDegreesPerSecond * GetEngine().GetTime().deltaTime;
    t.SetRotation(glm::angleAxis(glm::radians(degrees), axis) * t.GetRotation());
}

}  // namespace game
