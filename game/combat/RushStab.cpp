/*
 * On activation, moves the effect from its spawn position by its forward vector and 0.7 up.
 */
#include "game/combat/RushStab.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void RushStab::Activate() {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.GetPosition() + t.Forward() + glm::vec3(0, 0.7f, 0));
}

}  // namespace game
