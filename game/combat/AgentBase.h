// A fighter moved by a navigation agent and shown by an animator: chases its target, tests the
// attack range, attacks at a fixed cadence and scales its speeds with the game speed.
#pragma once

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class CharacterBase;

class AgentBase : public QVBehaviour, public engine::AnimationEventListener {
public:
    static constexpr float kTurnRate = 5.0f;

    double dmg = 1;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    float normalAgentSpeed = 3.5f;
    engine::Ref<CharacterBase> target;
    float rangeAttack = 1.5f;
    float timeBetweenAttacks = 1.0f;
    float newTimeBetweenAttack = 1.0f;
    float timeSinceLastAttack = 0;

    void UpdateSpeed(float speed);
    void SetTarget(CharacterBase* newTarget);
    CharacterBase* GetTarget() const;
    bool IsInAttackRange() const;
    void MoveToDestination(CharacterBase* newTarget);
    void Stop();
    virtual void Attack();
    void StopAttack();
    void AttackBehaviour();
    void OnResetAttack();
    virtual void OnStartAttack(int /*index*/) {}
    virtual void OnEndAttack() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // Chase, attack when in range and the interval has passed, turn toward the way it walks.
    void AgentStep(float dt);
    void FaceDesiredVelocity(float dt);
    bool AgentOn() const;

private:
    void Unsubscribe();
};

}  // namespace game
