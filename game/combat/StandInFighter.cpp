/*
 * Drives a fighter through a stage by reacting to events. SetWave asks the WaveManager for a wave
 * and starts the walk; the wave's trigger calls SetTarget, which ends the walk and lets the base
 * class fight. Each kill event leads to SetNewTarget, which picks another enemy or, when the wave
 * is over, waits and calls SetWave again. When no wave is handed out, the boss event goes out and
 * MoveToBossPos takes over. Winning stops all of it for good.
 */
#include "game/combat/StandInFighter.h"

#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Boss.h"
#include "game/combat/Enemy.h"
#include "game/combat/GameSpeed.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/ui/Context.h"

namespace game {

StandInFighter* StandInFighter::Create(engine::Engine& engine, const glm::vec3& position, double damage,
                                       double maxHealth) {
    engine.BeginBatch();
    engine::GameObject* go = engine.CreateGameObject("StandInFighter");
    go->SetTag("Player");
    go->GetTransform().localPosition = position;
    auto* model = engine.CreateGameObject("Model", go);
    // The model is raised by one unit to match the collider centre, so the object's own position
    // is at the feet.
    model->GetTransform().localPosition = {0, 1, 0};
    model->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Capsule,
                                              glm::vec4(0.2f, 0.45f, 0.9f, 1));
    auto* col = go->AddComponent<engine::CapsuleCollider>();
    col->center = {0, 1, 0};
    auto* body = go->AddComponent<engine::Rigidbody>();
    // The body is kinematic and without gravity because the agent does the moving.
    body->isKinematic = true;
    body->useGravity = false;
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.5f;
    auto* health = go->AddComponent<Health>();
    health->isPlayer = true;
    health->maxHealth = health->currentHealth = maxHealth;
    auto* f = go->AddComponent<StandInFighter>();
    f->dmg = damage;
    f->normalAgentSpeed = 5.0f;
    f->rangeAttack = 1.8f;
    f->timeBetweenAttacks = 0.5f;
    engine.EndBatch();
    return f;
}

void StandInFighter::Awake() {
    CharacterBase::Awake();
    BindDeath();
}

void StandInFighter::OnEnable() {
    CharacterBase::OnEnable();
    // Waves and the WaveManager find the avatar through this reference, so it has to be set before
    // a wave is requested in Start.
    if (auto* wm = WaveManager::Existing()) wm->player = engine::Ref<CharacterBase>(this);
    if (auto* evm = Evm()) {
        evm->OnKillEnemy.Add(this, &StandInFighter::SetNewTarget);
        evm->OnFightBoss.Add(this, &StandInFighter::MoveToBossPos);
        evm->OnCompleteLevel.Add(this, &StandInFighter::Win);
    }
}

void StandInFighter::OnDisable() {
    CharacterBase::OnDisable();
    Unsubscribe();
}

void StandInFighter::Unsubscribe() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnKillEnemy.Remove(this, &StandInFighter::SetNewTarget);
        evm->OnFightBoss.Remove(this, &StandInFighter::MoveToBossPos);
        evm->OnCompleteLevel.Remove(this, &StandInFighter::Win);
    }
}

void StandInFighter::Start() {
    SetWave();
}

Wave* StandInFighter::GetCurrentWave() const {
    return _wave.Get();
}

void StandInFighter::SetWave() {
    WaveManager* wm = WaveManager::Existing();
    if (!wm || _won) return;
    // A null result means there is no wave to walk to: the boss is due, the boss is already the
    // target, or the stage has no waves.
    _wave = engine::Ref<Wave>(wm->GetNextWave(GetTransform().GetPosition()));
    if (_wave) {
        _moveToWavePoint = true;
        return;
    }
    // The event is held back when the boss is already the target; otherwise MoveToBossPos would
    // make it appear a second time.
    if (!(wm->boss && target.Get() == static_cast<CharacterBase*>(wm->boss.Get())))
        if (auto* evm = Evm()) evm->OnFightBoss.Dispatch();
}

void StandInFighter::Update() {
    if (IsDie() || _won) return;
    if (_moveToWavePoint) {
        // The destination is set again on every update, so the walk starts as soon as the agent is
        // on the navigation mesh, even if it was not there at first.
        if (Wave* w = _wave.Get(); w && AgentOn() && navMeshAgent->IsOnNavMesh()) {
            navMeshAgent->SetDestination(w->GetTransform().GetPosition());
            navMeshAgent->SetStopped(false);
        }
        FaceDesiredVelocity(GetEngine().GetTime().deltaTime);
        // The base update is skipped while walking, so no fighting logic runs until SetTarget
        // clears the flag.
        return;
    }
    CharacterBase::Update();
}

void StandInFighter::SetTarget() {
    _moveToWavePoint = false;
    Wave* w = _wave.Get();
    WaveManager* wm = WaveManager::Existing();
    // Once the boss is the target, a wave trigger or a kill must not pull the fighter back to an
    // ordinary enemy.
    if (!w || (wm && wm->boss && target.Get() == static_cast<CharacterBase*>(wm->boss.Get()))) return;
    // With no living enemy left the old target stays; SetNewTarget is what clears it.
    if (Enemy* nearest = w->NearestLivingEnemy(GetTransform().GetPosition()))
        target = engine::Ref<CharacterBase>(nearest);
}

void StandInFighter::SetNewTarget() {
    Wave* w = _wave.Get();
    if (!w) return;
    if (!w->EndWave()) {
        SetTarget();
        return;
    }
    // Emptying _wave also makes further kill events return early, so only one delay runs per
    // finished wave.
    _wave = nullptr;
    target = nullptr;
    StopAttack();
    StartCoroutine(NextWaveSoon());
}

engine::Routine StandInFighter::NextWaveSoon() {
    // The delay shrinks with game speed: at speed 2 it is 0.7 / 2 = 0.35 seconds.
    co_await engine::WaitForSeconds{kNextWaveDelay / CurrentGameSpeed()};
    SetWave();
}

void StandInFighter::Attack() {
    CharacterBase::Attack();
    // The stand-in has no swing to wait for: its hit lands with the attack.
    CharacterBase* t = target.Get();
    if (!t || !t->health) return;
    // ResetWave leaves enemies disabled until the wave engages. Hitting one that is still disabled
    // therefore rouses the whole wave, as entering its trigger would.
    if (auto* enemy = dynamic_cast<Enemy*>(t); enemy && !enemy->IsEnabled()) {
        if (Wave* w = _wave.Get()) w->AttackPlayer();
    }
    Health& h = *t->health;
    h.TakeDamage(dmg, false, true);
    if (logHits)
        GetEngine().GetLog().Info("StandInFighter hit " + t->GetGameObject().GetName() + " for " +
                                  Context::CompactString(dmg) + ", " +
                                  Context::CompactString(h.currentHealth) + " left" +
                                  (h.currentHealth <= 0 ? ": killed" : ""));
}

void StandInFighter::MoveToBossPos() {
    // The wave is dropped first, so kill events during the boss fight find no wave and leave the
    // target alone.
    _wave = nullptr;
    target = nullptr;
    _moveToWavePoint = false;
    WaveManager* wm = WaveManager::Existing();
    Boss* boss = wm ? wm->boss.Get() : nullptr;
    if (!boss) return;
    // The boss lands 2.5 units away, in the direction the fighter faces turned 45 degrees about
    // the vertical axis.
    glm::vec3 forward = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) * GetTransform().Forward();
    boss->Apear(this, GetTransform().GetPosition() + kBossDropDistance * forward);
    target = engine::Ref<CharacterBase>(boss);
}

void StandInFighter::EngageBoss() {
    if (WaveManager* wm = WaveManager::Existing()) target = engine::Ref<CharacterBase>(wm->boss.Get());
}

void StandInFighter::Win() {
    // Update and SetWave both test this flag, so a delayed NextWaveSoon that ends after the win
    // does nothing.
    _won = true;
    target = nullptr;
    if (logHits) GetEngine().GetLog().Info("StandInFighter won the stage");
}

}  // namespace game
