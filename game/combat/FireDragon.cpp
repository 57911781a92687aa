/*
 * Enabling the object starts a breath: it reads the avatar's current damage and schedules the
 * collider to switch on. Disabling shuts the collider, so the next breath begins with the same
 * delay. Avatar damage of 40 at the default factor burns for 20.
 */
#include "game/combat/FireDragon.h"

#include "engine/tween/Tween.h"
#include "game/combat/CharacterBase.h"
#include "game/core/GameManager.h"

namespace game {

void FireDragon::OnEnable() {
    if (auto* gm = Gm()) dmg = gm->data.playerData.damage * dmgPercent;
    hitCol = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    engine::Ref<engine::Collider> col = hitCol;
    engine::Ref<FireDragon> self(this);
    // The callback holds refs, because the breath may be destroyed before the delay ends.
    engine::Tween::DelayedCall(*this, kIgniteDelay, [self, col] {
        // Only while this breath still blows.
        if (self && self->GetGameObject().ActiveInHierarchy())
            if (auto* c = col.Get()) c->SetEnabled(true);
    }).SetUnscaled();
}

void FireDragon::OnDisable() {
    if (auto* c = hitCol.Get()) c->SetEnabled(false);
}

void FireDragon::OnTriggerEnter(engine::Collider& other) {
    auto* fighter = other.GetGameObject().GetComponent<CharacterBase>();
    if (!fighter || fighter->IsDie() || !fighter->health) return;
    fighter->health->TakeDamgePet(dmg);
}

}  // namespace game
