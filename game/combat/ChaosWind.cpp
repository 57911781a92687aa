#include "game/combat/ChaosWind.h"

#include "game/core/audio/AudioAssistant.h"

namespace game {

void ChaosWind::Activate() {
    AudioAssistant::Shot(TypeSound::Chaoswind);
    AudioAssistant::Shot(TypeSound::Slash1);
    SphereSweep::Activate();
}

void ChaosWind::Sweep(engine::SphereCollider& sphere, float t) {
    sphere.center = {0, sphere.center.y, zColliderMove * t};
}

}  // namespace game
