#include "game/combat/PlayerController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameManager.h"

namespace game {

void PlayerController::Update() {
    auto* gm = Gm();
    if (!gm || !gm->playerCanMove) return;
    glm::vec2 stick = GetEngine().GetSystem<engine::Input>().StickDirection();
    if (glm::dot(stick, stick) < 0.01f) return;
    const glm::vec3 step = glm::vec3(stick.x, 0, stick.y) * speed * GetEngine().GetTime().deltaTime;
    if (auto* cc = GetComponent<engine::CharacterController>(); cc && cc->IsEnabled())
        cc->Move(step);
    else
        GetTransform().SetPosition(GetTransform().GetPosition() + step);
    GetTransform().SetRotation(
        glm::quatLookAtLH(glm::normalize(glm::vec3(stick.x, 0, stick.y)), glm::vec3(0, 1, 0)));
}

}  // namespace game
