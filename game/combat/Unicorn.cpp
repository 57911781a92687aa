/*
 * Works out a heal from the saved player stats and applies it to the living avatar together with a
 * particle effect.
 */
#include "game/combat/Unicorn.h"

#include <cmath>

#include "game/combat/Health.h"
#include "game/core/GameManager.h"

namespace game {

double Unicorn::HealAmount() {
    auto* gm = Gm();
    if (!gm) return 0;
    // Health 1010 with multiplier 1 gives 50.5, which rounds up to 51. Without a game manager the
    // heal is 0.
    return std::ceil(gm->data.playerData.health * gm->data.user.multiplierArmor / kHealDivisor);
}

void Unicorn::UseSkill() {
    engine::GameObject* avatar = player.Get();
    Health* health = avatar ? avatar->GetComponent<Health>() : nullptr;
    // No heal brings a fallen avatar back; only its revive does.
    if (!avatar || (health && health->IsDie())) return;
    GetEngine().GetLog().Info("Skill Unicorn");
    if (auto* fx = effectHeal.Get()) {
        fx->Stop();
        fx->Play();
    }
    if (health) health->Heal(HealAmount());
}

}  // namespace game
