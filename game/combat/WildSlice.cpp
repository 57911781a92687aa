#include "game/combat/WildSlice.h"

#include "game/core/audio/AudioAssistant.h"

namespace game {

void WildSlice::Activate() {
    AudioAssistant::Shot(TypeSound::DoubleSlash);
    AudioAssistant::Shot(TypeSound::Slash1);
    GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0, 1.3f, 0));
    SphereSweep::Activate();
}

void WildSlice::Sweep(engine::SphereCollider& sphere, float t) {
    sphere.radius = 0.5f + (maxScale - 0.5f) * t;
}

}  // namespace game
