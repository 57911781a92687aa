#include "game/combat/ChaosWind.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void ChaosWind::Activate() {
    AudioAssistant::Shot(TypeSound::Chaoswind);
    AudioAssistant::Shot(TypeSound::Slash1);
    _slid = 0;
}

void ChaosWind::Update() {
    SkillEffectBase::Update();
    _slid += GetEngine().GetTime().unscaledDeltaTime;
    const float t = timeMove > 0 ? std::min(_slid / timeMove, 1.0f) : 1.0f;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(Volume()))
        sphere->center = {0, sphere->center.y, zColliderMove * t};
}

void ChaosWind::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    timeMove /= speed;
}

}  // namespace game
