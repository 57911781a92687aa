#include "game/combat/WildSlice.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void WildSlice::Activate() {
    AudioAssistant::Shot(TypeSound::DoubleSlash);
    AudioAssistant::Shot(TypeSound::Slash1);
    GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0, 1.3f, 0));
    _grown = 0;
}

void WildSlice::Update() {
    SkillEffectBase::Update();
    _grown += GetEngine().GetTime().unscaledDeltaTime;
    const float t = timeMove > 0 ? std::min(_grown / timeMove, 1.0f) : 1.0f;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(Volume()))
        sphere->radius = 0.5f + (maxScale - 0.5f) * t;
}

void WildSlice::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    timeMove /= speed;
}

}  // namespace game
