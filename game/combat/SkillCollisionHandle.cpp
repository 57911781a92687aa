/*
 * Passes a trigger contact to the handler while its owner exists, then deals the meteor's own
 * damage.
 */
#include "game/combat/SkillCollisionHandle.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

void SkillCollisionHandle::SetHandler(ICollisionHandler* handler, engine::Component* owner) {
    _handler = handler;
    _owner = engine::Ref<engine::Component>(owner);
}

void SkillCollisionHandle::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::Collider> touched(&other);
    if (_handler && _owner) _handler->HandleCollision(GetGameObject(), other);
    // The handler may have destroyed the collider, so it is used again only if the reference still
    // holds.
    if (!touched) return;
    if (CharacterBase* fighter = SkillEffectBase::LivingFighter(other))
        if (fighter->health) fighter->health->TakeDamage(kMeteorDamage, false, true);
}

}  // namespace game
