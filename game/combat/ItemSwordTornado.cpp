/*
 * Filters what enters the trigger through LivingFighter and hits the result; a null result means
 * no damage.
 */
#include "game/combat/ItemSwordTornado.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

void ItemSwordTornado::OnTriggerEnter(engine::Collider& other) {
    if (CharacterBase* fighter = SkillEffectBase::LivingFighter(other))
        SkillEffectBase::SkillHit(_dmgPerTrigger, *fighter);
}

}  // namespace game
