/*
 * Divides the skill damage evenly among a list of timed pulses and the optional hit at activation,
 * then hands the pulses to the base class scheduler.
 */
#include "game/combat/SwordSlashSkill.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void SwordSlashSkill::Activate() {
    AudioAssistant::Shot(TypeSound::DoubleSlash);
    const int dmgNumber = static_cast<int>(dmgSkill.size());
    engine::Collider* volume = Volume();
    if (volume) volume->SetEnabled(dmgOnActive);
    // With three entries and dmgOnActive set, each hit gets a quarter of the damage; without
    // dmgOnActive it gets a third.
    dmgPerTrigger *= 1.0 / static_cast<double>((dmgOnActive ? 1 : 0) + dmgNumber);
    engine::Ref<engine::Collider> ref(volume);
    std::vector<Step> steps;
    for (const DamageSkill& entry : dmgSkill)
        steps.push_back({entry.timeToDmg, [this, ref, entry] {
                             if (entry.isScreenShake) {
                                 CameraManager::ShakeCamera(entry.amplitude, entry.frequency);
                                 AudioAssistant::Shot(TypeSound::SkyFall);
                             }
                             StartPulse(ref.Get());
                         }});
    Schedule(std::move(steps));
}

void SwordSlashSkill::SetSpeed(float speed) {
    SkillEffectBase::SetSpeed(speed);
    // At speed 2 a hit due at 0.6 seconds lands at 0.3. Activate copies these delays, so a later
    // change does not move hits already scheduled.
    for (DamageSkill& entry : dmgSkill) entry.timeToDmg /= speed;
}

}  // namespace game
