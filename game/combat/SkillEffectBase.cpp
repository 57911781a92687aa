/*
 * Runs a skill effect from spawn to despawn: enabling subscribes to speed changes, scales the
 * timings, works out the damage of one hit and calls Activate. Each base update runs the due steps
 * and counts Duration down; at zero Stop halts particles and sound, and a coroutine returns the
 * effect to the pool after StopTime. Trigger contacts with living fighters become hits along the
 * way.
 */
#include "game/combat/SkillEffectBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

void SkillEffectBase::OnEnable() {
    if (auto* evm = Evm()) evm->OnChangeGameSpeed.Add(this, &SkillEffectBase::SetSpeed);
    SetSpeed(CurrentGameSpeed());
    if (auto* gm = Gm())
        dmgPerTrigger =
            damage * (gm->data.playerData.damage * static_cast<double>(gm->data.user.multiplierWeapon));
    // By now dmgPerTrigger is set: damage 2, player damage 10 and multiplier 1.5 give 30. Steps
    // scheduled from here come after the SetSpeed call above.
    Activate();
}

void SkillEffectBase::OnDisable() {
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnChangeGameSpeed.Remove(this, &SkillEffectBase::SetSpeed);
}

// speed is a factor on the values as they stand, so repeated calls compound: 2 halves the time
// left and doubles the particle rate. It must not be 0.
void SkillEffectBase::SetSpeed(float speed) {
    Duration *= 1.0f / speed;
    for (Step& s : _steps) s.wait *= 1.0f / speed;
    for (auto* p : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>(true)) {
        if (!p->bursts.empty()) p->bursts.front().time *= 1.0f / speed;
        p->simulationSpeed *= speed;
    }
}

void SkillEffectBase::Schedule(std::vector<Step> steps) {
    _steps = std::move(steps);
    RunSchedule(0);
}

void SkillEffectBase::RunSchedule(float dt) {
    float left = dt;
    while (!_steps.empty()) {
        Step& s = _steps.front();
        s.wait -= left;
        if (s.wait > 0) return;
        // Time past the due point counts towards the next step: with waits 0.1 and 0.2 and a dt of
        // 0.15, the first runs and the second has 0.15 left.
        left = -s.wait;
        // Taken out and erased before it runs, because an act may call Schedule, which replaces
        // the list that s refers into.
        auto act = std::move(s.act);
        _steps.erase(_steps.begin());
        if (act) act();
    }
}

engine::Collider* SkillEffectBase::Volume() {
    auto all = GetGameObject().GetComponentsInChildren<engine::Collider>(true);
    return all.empty() ? nullptr : all.front();
}

float SkillEffectBase::Dt() {
    return GetEngine().GetTime().deltaTime;
}

bool SkillEffectBase::CountDown(float dt) {
    // Comes before the Duration check, so a step due on the last frame still runs.
    RunSchedule(dt);
    Duration -= dt;
    if (Duration > 0) return true;
    Stop();
    return false;
}

void SkillEffectBase::Update() {
    CountDown(Dt());
}

void SkillEffectBase::Stop() {
    // The base Update keeps calling this once Duration has run out; the flag lets only the first
    // call start the despawn.
    if (_stopped) return;
    _stopped = true;
    for (auto* p : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>(true)) p->Stop();
    for (auto* a : GetGameObject().GetComponentsInChildren<engine::AudioSource>(true)) a->SetEnabled(false);
    // A routine of this spawn: it ends with the spawn, so it never despawns a later reuse.
    StartCoroutine(DespawnLater(StopTime));
}

engine::Routine SkillEffectBase::DespawnLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PoolHelper::Despawn(&GetGameObject());
}

CharacterBase* SkillEffectBase::LivingFighter(engine::Collider& c) {
    auto* fighter = c.GetGameObject().GetComponent<CharacterBase>();
    return fighter && !fighter->IsDie() ? fighter : nullptr;
}

void SkillEffectBase::OnTriggerEnter(engine::Collider& other) {
    if (CharacterBase* fighter = LivingFighter(other)) Hit(*fighter);
}

void SkillEffectBase::SkillHit(CharacterBase& fighter) {
    SkillHit(dmgPerTrigger, fighter);
}

// An amount of 30 with power 2 deals 60, or 90 on a critical with multiplier 1.5.
void SkillEffectBase::SkillHit(double amount, CharacterBase& fighter) {
    auto* gm = GameManager::Existing();
    if (!gm || !fighter.health) return;
    const double power = static_cast<double>(gm->GetPowerMul());
    if (gm->GetProbability(gm->data.playerData.criticalChance)) {
        fighter.health->TakeDamage(amount * gm->data.user.multiplierCritDmg * power, true, true);
        return;
    }
    fighter.health->TakeDamage(amount * power, false, true);
}

void SkillEffectBase::PlainHit(CharacterBase& fighter) {
    if (fighter.health) fighter.health->TakeDamage(dmgPerTrigger, false, true);
}

engine::Routine SkillEffectBase::Pulse(engine::Ref<engine::Collider> volume) {
    if (auto* v = volume.Get()) v->SetEnabled(true);
    for (int i = 0; i < kPulseFrames; ++i) co_await engine::WaitForNextFrame{};
    if (auto* v = volume.Get()) v->SetEnabled(false);
}

void SkillEffectBase::StartPulse(engine::Collider* volume) {
    if (volume) StartCoroutine(Pulse(engine::Ref<engine::Collider>(volume)));
}

}  // namespace game
