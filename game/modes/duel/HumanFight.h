// One duel fighter: health, the hit it deals, the attack picked at random from three, and the hits
// and deaths the fight animations raise as events.
#pragma once

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class HumanFight : public QVBehaviour, public engine::AnimationEventListener {
public:
    engine::Ref<HumanFight> target;
    double maxHealth = 0;
    double dmg = 0;
    double health = 0;
    double damageDecrease = 0;  // minus the last hit taken
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> hitSpwan;
    engine::Template hitEffect;
    engine::Ref<engine::GameObject> effect;
    int attackType = 0;

    virtual void Attack();
    void StopAttack();
    virtual void CelebrateVictory();
    virtual void TakeDamage(double d);
    bool IsDie() const { return health <= 0; }

    virtual void OnEndVictory() = 0;
    virtual void OnEndDeath() {}

protected:
    void Awake() override;
    void OnEnable() override;
    virtual void OnEndAttack() = 0;
    void OnStartAttack(int index);
    void Trigger(const std::string& name);
};

}  // namespace game
