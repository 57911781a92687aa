/*
 * Drives a fighter through animator triggers and the events its clips raise in return. Attack only
 * starts a clip; the derived classes deal the damage in OnEndAttack, by calling TakeDamage on the
 * target. TakeDamage keeps health between zero and maxHealth, starts the death clip at zero and
 * announces the change. Each fighter reads the other's health through target, so the two have to
 * be linked before blows count.
 */
#include "game/modes/duel/HumanFight.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/Context.h"
#include "game/core/utils/PoolHelper.h"
#include "game/modes/duel/DuelRules.h"

namespace game {

void HumanFight::Awake() {
    OnAnimationEvent("OnStartAttack",
                     [this](const engine::AnimationEvent& e) { OnStartAttack(e.intParameter); });
    OnAnimationEvent("OnEndAttack", [this](const engine::AnimationEvent&) { OnEndAttack(); });
    OnAnimationEvent("OnEndDeath", [this](const engine::AnimationEvent&) { OnEndDeath(); });
    OnAnimationEvent("OnEndVictory", [this](const engine::AnimationEvent&) { OnEndVictory(); });
}

void HumanFight::OnEnable() {
    animator = engine::Ref<engine::Animator>(GetGameObject().GetComponent<engine::Animator>());
    if (auto* an = animator.Get()) an->speed = 1;
}

void HumanFight::Trigger(const std::string& name) {
    if (auto* an = animator.Get()) an->SetTrigger(name);
}

void HumanFight::Attack() {
    HumanFight* other = target.Get();
    // No attack starts without an opponent or against one that is already down.
    if (!other || other->health <= 0) return;
    attackType = GetEngine().Rng().Range(0, 100);
    // A StopAttack trigger still pending from earlier could cut the new attack short.
    if (auto* an = animator.Get()) an->ResetTrigger("StopAttack");
    Trigger(DuelRules::AttackTrigger(attackType));
}

void HumanFight::StopAttack() {
    // attackType still holds the last draw, so this clears the very trigger that Attack set. Left
    // pending, it could start another attack after the stop.
    if (auto* an = animator.Get()) an->ResetTrigger(DuelRules::AttackTrigger(attackType));
    Trigger("StopAttack");
}

void HumanFight::CelebrateVictory() {
    Trigger("Victory");
}

void HumanFight::OnStartAttack(int index) {
    auto* cfg = Cfg();
    if (cfg && index >= 0 && index < static_cast<int>(cfg->templatesConfig.normalAttackEffect.size()))
        PoolHelper::Spawn(cfg->templatesConfig.normalAttackEffect[static_cast<size_t>(index)],
                          GetTransform().GetPosition(), GetTransform().GetRotation());
    // The cast relies on three consecutive TypeSound values starting at Slash1. Other indices play
    // no sound, though they may still spawn an effect.
    if (index >= 0 && index <= 2)
        AudioAssistant::Shot(static_cast<TypeSound>(static_cast<int>(TypeSound::Slash1) + index));
}

// A hit that arrives after its attacker has fallen is dropped, so a late clip event cannot bring
// down the winner as well. With no target set, the damage still applies.
void HumanFight::TakeDamage(double d) {
    HumanFight* attacker = target.Get();
    if (attacker && attacker->health <= 0) return;
    damageDecrease = -d;
    if (!hitEffect.name.empty())
        if (engine::Transform* fx = PoolHelper::Spawn(hitEffect, hitSpwan.Get()))
            Context::ResetStateTransform(*fx);
    health -= d;
    // Reached at full health by zero or negative damage, which cannot lift health above the
    // maximum. At the other end, 30 health and a hit of 50 give -20, stored as 0.
    if (health >= maxHealth) {
        health = maxHealth;
    } else if (health <= 0) {
        health = 0;
        if (auto* fx = effect.Get()) fx->SetActive(false);
        Trigger("Death");
    }
    // Sent after the clamping, so listeners that read health find a value within its range.
    if (auto* evm = Evm()) evm->OnUpdateHealthInTourament.Dispatch();
}

}  // namespace game
