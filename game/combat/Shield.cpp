/*
 * Plays its sound on activation and, when disabled, ends the immunity of the fighter it hangs
 * under, then lets the base unsubscribe.
 */
#include "game/combat/Shield.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void Shield::Activate() {
    AudioAssistant::Shot(TypeSound::MagicShield);
}

void Shield::OnDisable() {
    if (auto* fighter = GetGameObject().GetComponentInParent<CharacterBase>()) fighter->SetImmortal(false);
    SkillEffectBase::OnDisable();
}

}  // namespace game
