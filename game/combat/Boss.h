// The stage's boss: drops in beside the avatar with a camera shake, attacks faster and faster
// through four attack animations, and its death pays gems, reports the stage cleared and ends it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/combat/CharacterBase.h"

namespace game {

class Boss : public CharacterBase {
public:
    static constexpr float kMaxAnimatorSpeed = 3.5f;
    static constexpr float kMinTimeBetweenAttacks = 0.4f;
    static constexpr int kAttackAnimations = 4;

    float timeApear = 0.2f;
    engine::Template apearEffect;
    float yPosSpawing = 6.0f;
    engine::Ref<engine::Collider> bossCollider;

    void Apear(CharacterBase* newTarget, const glm::vec3& pos);
    void Attack() override;
    void OnStartAttack(int index) override;
    void OnEndAttack() override;
    void Dead() override;
    void OnEndDeath() override;
    void OnPlayerRevive();
    void Respawn();
    void OnFootStep() {}
    int AttackIndex() const { return _attackIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _attackIndex = 0;
};

}  // namespace game
