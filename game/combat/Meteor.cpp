/*
 * Schedules one damage pulse together with a camera shake.
 */
#include "game/combat/Meteor.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void Meteor::Start() {
    engine::Ref<engine::Collider> sphere(Volume());
    Schedule({{timeToExplo, [this, sphere] {
                   StartPulse(sphere.Get());
                   CameraManager::ShakeCamera(5, 0.7f * CurrentGameSpeed());
               }}});
}

// Must run before Start, which reads the delay: at speed 2 the default 0.75 s becomes 0.375 s.
void Meteor::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    timeToExplo /= speed;
}

}  // namespace game
