#include "game/combat/AgentBase.h"

#include <glm/gtc/quaternion.hpp>

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/EventGlobalManager.h"

namespace game {

void AgentBase::Awake() {
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    OnAnimationEvent("OnResetAttack", [this](const engine::AnimationEvent&) { OnResetAttack(); });
    OnAnimationEvent("OnStartAttack",
                     [this](const engine::AnimationEvent& e) { OnStartAttack(e.intParameter); });
    OnAnimationEvent("OnEndAttack", [this](const engine::AnimationEvent&) { OnEndAttack(); });
}

void AgentBase::OnEnable() {
    if (auto* evm = Evm()) evm->OnChangeGameSpeed.Add(this, &AgentBase::UpdateSpeed);
    UpdateSpeed(CurrentGameSpeed());
}

void AgentBase::OnDisable() {
    Unsubscribe();
}

void AgentBase::OnDestroy() {
    Unsubscribe();
}

void AgentBase::Unsubscribe() {
    // Only while the hub still exists: asking for it during teardown would build a new one.
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnChangeGameSpeed.Remove(this, &AgentBase::UpdateSpeed);
}

void AgentBase::UpdateSpeed(float speed) {
    if (auto* a = navMeshAgent.Get()) a->speed = normalAgentSpeed * speed;
    if (auto* an = animator.Get()) an->speed = speed;
    newTimeBetweenAttack = timeBetweenAttacks / speed;
}

void AgentBase::SetTarget(CharacterBase* newTarget) {
    target = engine::Ref<CharacterBase>(newTarget);
}

CharacterBase* AgentBase::GetTarget() const {
    return target.Get();
}

bool AgentBase::IsInAttackRange() const {
    CharacterBase* t = target.Get();
    if (!t) return false;
    return glm::distance(GetTransform().GetPosition(), t->GetTransform().GetPosition()) < rangeAttack;
}

bool AgentBase::AgentOn() const {
    auto* a = navMeshAgent.Get();
    return a && a->IsActiveAndEnabled();
}

void AgentBase::MoveToDestination(CharacterBase* newTarget) {
    SetTarget(newTarget);
    if (AgentOn() && newTarget) {
        navMeshAgent->SetDestination(newTarget->GetTransform().GetPosition());
        navMeshAgent->SetStopped(false);
    }
    if (auto* an = animator.Get()) an->SetFloat("Speed", 1);
}

void AgentBase::Stop() {
    if (AgentOn() && navMeshAgent->IsOnNavMesh()) navMeshAgent->Stop();
    if (auto* an = animator.Get()) an->SetFloat("Speed", 0);
}

void AgentBase::Attack() {
    if (CharacterBase* t = target.Get()) {
        glm::vec3 at = t->GetTransform().GetPosition();
        at.y = GetTransform().GetPosition().y;  // stay upright
        if (glm::distance(at, GetTransform().GetPosition()) > 1e-4f) GetTransform().LookAt(at);
    }
    if (auto* an = animator.Get()) {
        an->ResetTrigger("StopAttack");
        an->SetTrigger("Attack");
    }
}

void AgentBase::StopAttack() {
    if (auto* an = animator.Get()) {
        an->ResetTrigger("Attack");
        an->SetTrigger("StopAttack");
    }
}

void AgentBase::AttackBehaviour() {
    if (newTimeBetweenAttack < timeSinceLastAttack) {
        Attack();
        timeSinceLastAttack = 0;
    }
}

void AgentBase::OnResetAttack() {
    if (auto* an = animator.Get()) an->SetInteger("AttackIndex", -1);
}

void AgentBase::Update() {
    AgentStep(GetEngine().GetTime().deltaTime);
}

void AgentBase::AgentStep(float dt) {
    timeSinceLastAttack += dt;
    if (target) {
        if (IsInAttackRange()) {
            if (AgentOn()) navMeshAgent->Stop();
            if (newTimeBetweenAttack < timeSinceLastAttack) {
                Attack();
                timeSinceLastAttack = 0;
            }
        } else {
            MoveToDestination(target.Get());
        }
    } else if (AgentOn()) {
        navMeshAgent->Stop();
    }
    FaceDesiredVelocity(dt);
}

void AgentBase::FaceDesiredVelocity(float dt) {
    auto* a = navMeshAgent.Get();
    if (!a) return;
    glm::vec3 v = a->DesiredVelocity();
    v.y = 0;
    if (glm::dot(v, v) < 1e-10f) return;
    glm::quat look = glm::quatLookAtLH(glm::normalize(v), glm::vec3(0, 1, 0));
    engine::Transform& t = GetTransform();
    t.SetRotation(glm::slerp(t.GetRotation(), look, glm::clamp(dt * kTurnRate, 0.0f, 1.0f)));
}

}  // namespace game
