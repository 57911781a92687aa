/*
 * Raises the slam slightly, then sets off its sound, shake and one pulse; the lift comes before
 * StartPulse, so the pulse begins at the raised spot.
 */
#include "game/combat/Earthquake.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void Earthquake::Activate() {
    engine::Collider* volume = Volume();
    AudioAssistant::Shot(TypeSound::SkyFall);
    GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0, 1.001f, 0));
    CameraManager::ShakeCamera(5, 0.7f * CurrentGameSpeed());
    StartPulse(volume);
}

}  // namespace game
