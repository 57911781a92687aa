/*
 * Gives the avatar its duel strength and turns its clip events into damage and results. Health and
 * damage are taken from the saved player data whenever the component is enabled, so a re-enabled
 * fighter starts at full health.
 */
#include "game/modes/duel/PlayerFight.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/modes/duel/FightManager.h"
#include "game/modes/duel/PopupFightWin.h"

namespace game {

void PlayerFight::OnEnable() {
    HumanFight::OnEnable();
    auto* gm = Gm();
    if (!gm) return;
    const GameData& d = gm->data;
    // Rounded up after the armor multiplier: 105 health at 1.5 gives 157.5, so 158.
    health = maxHealth = std::ceil(d.playerData.health * static_cast<double>(d.user.multiplierArmor));
    dmg = std::ceil(d.playerData.damage * static_cast<double>(d.user.multiplierWeapon));
}

void PlayerFight::OnEndAttack() {
    if (!IsEnabled()) return;
    auto* fm = FightManager::Existing();
    // The multiplier is read as the blow lands, not when the attack starts. Without a manager the
    // hit counts once.
    const double mul = fm ? static_cast<double>(fm->mulDmg) : 1.0;
    if (HumanFight* other = target.Get()) other->TakeDamage(dmg * mul);
    AudioAssistant::Shot(TypeSound::Kick);
    // Returns playback to normal speed after each blow, so a faster attack does not carry over.
    if (auto* an = animator.Get()) an->speed = 1;
}

void PlayerFight::OnEndDeath() {
    if (!IsEnabled()) return;
    if (auto* fm = FightManager::Existing()) fm->FightFinish(false);
}

void PlayerFight::OnEndVictory() {
    if (!IsEnabled()) return;
    PopupFightWin::Show();
}

}  // namespace game
