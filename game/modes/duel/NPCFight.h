// The duel opponent: a tournament fighter from the configured ladder or a hub challenger; it
// attacks on a fixed cadence from its first attack until either fighter falls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/modes/duel/HumanFight.h"

namespace game {

class NPCFight : public HumanFight {
public:
    static constexpr float kAttackInterval = 0.7f;

    engine::Ref<engine::GameObject> weaponTrans;
    std::string fightAnimator;  // controller library name given to challenger models
    std::vector<engine::Ref<engine::GameObject>> weapons;
    engine::RoutineHandle attackRoutine;

    void SetAnimController();
    void SetInfor(double damage, double hp);
    void LoadNPCInfor();
    void SpawnWeapon(int index);
    void Attack() override;
    void CelebrateVictory() override;
    void TakeDamage(double d) override;
    bool AttackLoopRunning() const { return attackRoutine.Valid(); }

    void OnEndVictory() override;
    void OnEndDeath() override;

protected:
    void OnEnable() override;
    void OnEndAttack() override;

private:
    engine::Routine AttackLoop();
    void StopAttackLoop();
};

}  // namespace game
