/*
 * Casts the ice by halving the damage, switching the hit volume off and scheduling two pulses on
 * it.
 */
#include "game/combat/IceSkill.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void IceSkill::Activate() {
    AudioAssistant::Shot(TypeSound::SwordDance);
    // Scales the field in place, so a second Activate would halve again: 100, 50, 25.
    dmgPerTrigger *= 0.5;
    engine::Collider* box = Volume();
    if (box) box->SetEnabled(false);
    engine::Ref<engine::Collider> ref(box);
    Schedule({{timeToDmg, [this, ref] { StartPulse(ref.Get()); }},
              {timeToBreak, [this, ref] { StartPulse(ref.Get()); }}});
}

void IceSkill::SetSpeed(float speed) {
    // Must run before Activate, which reads both delays: at speed 2, 0.3 s becomes 0.15 s.
    SkillEffectBase::SetSpeed(speed);
    timeToDmg /= speed;
    timeToBreak /= speed;
}

}  // namespace game
