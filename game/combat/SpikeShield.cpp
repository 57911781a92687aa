/*
 * Takes a shield through an arming wait and then a series of damage pulses, all timed by one frame
 * delta, until Duration runs out.
 */
#include "game/combat/SpikeShield.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void SpikeShield::Activate() {
    if (auto* v = Volume()) v->SetEnabled(false);
    AudioAssistant::Shot(TypeSound::MagicShield);
}

void SpikeShield::Update() {
    const float dt = Dt();
    CountDown(dt);
    _activeCounter += dt;
    if (_activeCounter < timeToActive) return;
    // This comes on top of CountDown and only runs once the shield is armed.
    Duration -= dt;
    if (Duration <= 0) return;
    _elapsedSecond += dt;
    if (_elapsedSecond < dmgFrequence) return;
    // Overshoot is dropped, so the real interval is dmgFrequence rounded up to whole frames.
    _elapsedSecond = 0;
    StartPulse(Volume());
}

void SpikeShield::OnDisable() {
    SkillEffectBase::OnDisable();
    // The parent fighter loses its immortality with the shield; a detached shield has no fighter
    // to change.
    if (GetTransform().GetParent())
        if (auto* fighter = GetGameObject().GetComponentInParent<CharacterBase>())
            fighter->SetImmortal(false);
}

}  // namespace game
