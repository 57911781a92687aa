#include "game/combat/Tonardo.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void Tonardo::Update() {
    const float dt = Dt();
    SkillEffectBase::Update();
    engine::Transform& t = GetTransform();
    t.SetPosition(t.GetPosition() + t.Forward() * (speedMove * dt));
}

void Tonardo::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    refeshRate /= speed;
    speedMove *= speed;
    timeToDamage /= speed;
}

}  // namespace game
