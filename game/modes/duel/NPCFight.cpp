/*
 * Runs the computer-controlled fighter: its strength, its visible weapon and a timed attack loop.
 * Strength comes either from the tournament rules or as ready values for a challenger. The first
 * Attack call starts the loop, and the fighter's own death or its victory stops it. The end of its
 * clips reports a win to FightManager or opens the lose card.
 */
#include "game/modes/duel/NPCFight.h"

#include "engine/anim/AnimatorControllerLibrary.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/FightManager.h"
#include "game/modes/duel/PopupFightLose.h"

namespace game {

void NPCFight::OnEnable() {
    HumanFight::OnEnable();
    health = maxHealth;
}

// Needs the animator that OnEnable looks up, and leaves the model's own controller alone when no
// name is set.
void NPCFight::SetAnimController() {
    if (auto* an = animator.Get(); an && !fightAnimator.empty())
        an->SetController(engine::AnimatorControllerLibrary::Get(fightAnimator));
}

void NPCFight::SetInfor(double damage, double hp) {
    dmg = damage;
    health = hp;
    maxHealth = hp;
}

void NPCFight::LoadNPCInfor() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return;
    const OpponentStats s = DuelRules::TournamentStats(cfg->Records(), gm->data.user.currentFight);
    health = maxHealth = s.health;
    dmg = s.dmg;
    SpawnWeapon(s.tier);
}

// Exactly one model is shown for a valid index. An index of -1, which a weapon level of 0 gives,
// matches none and hides them all.
void NPCFight::SpawnWeapon(int index) {
    // A tier past the models shows the last one.
    const int last = static_cast<int>(weapons.size()) - 1;
    const int shown = index > last ? last : index;
    for (size_t i = 0; i < weapons.size(); ++i)
        if (auto* w = weapons[i].Get()) w->SetActive(static_cast<int>(i) == shown);
}

void NPCFight::Attack() {
    if (IsDie()) return;
    HumanFight::Attack();
    // Stops the previous loop first, so calling Attack twice does not leave two loops striking at
    // double pace.
    StopAttackLoop();
    attackRoutine = StartCoroutine(AttackLoop());
}

engine::Routine NPCFight::AttackLoop() {
    while (true) {
        co_await engine::WaitForSeconds{kAttackInterval};
        // Calls the base version on purpose: the override would stop and restart this very loop.
        // Once the target is down the base call does nothing.
        HumanFight::Attack();
    }
}

// Clearing the handle makes repeated calls harmless and lets AttackLoopRunning report false.
void NPCFight::StopAttackLoop() {
    if (attackRoutine.Valid()) StopCoroutine(attackRoutine);
    attackRoutine = {};
}

void NPCFight::CelebrateVictory() {
    HumanFight::CelebrateVictory();
    StopAttack();
    StopAttackLoop();
}

void NPCFight::TakeDamage(double d) {
    HumanFight::TakeDamage(d);
    // A fallen opponent sets no more attack triggers, which could cut its death clip short.
    if (IsDie()) StopAttackLoop();
}

// The hit lands when the attack clip ends, not when the attack is triggered.
void NPCFight::OnEndAttack() {
    if (HumanFight* other = target.Get()) other->TakeDamage(dmg);
    AudioAssistant::Shot(TypeSound::Kick);
}

void NPCFight::OnEndDeath() {
    if (!IsEnabled()) return;
    if (auto* fm = FightManager::Existing()) fm->FightFinish(true);
}

void NPCFight::OnEndVictory() {
    PopupFightLose::Show();
}

}  // namespace game
