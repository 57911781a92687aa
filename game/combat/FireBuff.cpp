/*
 * Charges up, then pulses its volume at an interval until timeEndDmg has run out. Start scales the
 * damage and schedules the blast, while Update keeps the time and starts the pulses.
 */
#include "game/combat/FireBuff.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void FireBuff::Start() {
    if (auto* v = Volume()) v->SetEnabled(false);
    GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0, yPos, 0));
    _shakeTime = Duration - timeToActive;
    // An interval of 0.5 with a charge-up of 1 and a Duration of 3 gives each tick a quarter of
    // the damage.
    dmgPerTrigger *= static_cast<double>(timeToDamage) / static_cast<double>(Duration - timeToActive);
    const float shake = _shakeTime;
    PlayOnce(hollyCalling);
    Schedule({{timeToActive, [this, shake] {
                   CameraManager::ShakeCamera(2.5f, shake / CurrentGameSpeed());
                   PlayOnce(hollyExplo);
               }}});
}

void FireBuff::PlayOnce(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (source && clip && source->IsActiveAndEnabled()) source->PlayOneShot(clip);
}

void FireBuff::Update() {
    const float dt = Dt();
    CountDown(dt);
    timeEndDmg -= dt;
    if (timeEndDmg <= 0) return;
    _elapsedSecond += dt;
    if (_elapsedSecond < timeToDamage + timeToActive) return;
    _elapsedSecond = 0;
    // The charge-up counts towards the first tick alone: with the defaults that comes after 1.5 s,
    // later ones 0.5 s apart.
    timeToActive = 0;
    StartPulse(Volume());
}

void FireBuff::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    timeToDamage /= speed;
    if (timeToActive != 0) timeToActive /= speed;
    timeEndDmg /= speed;
}

}  // namespace game
