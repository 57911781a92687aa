// The duel scene's referee: builds the opponent (from the tournament ladder or the challenger the
// hub sent), puts the avatar in, times the opponent's first attack and settles the fight.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/framework/Singleton.h"

namespace game {

class NPCFight;
class PlayerFight;

class FightManager : public SingletonDestroy<FightManager> {
public:
    static constexpr float kFirstAttackSeconds = 5.1f;
    static constexpr int kRankPerWin = 20;

    engine::Ref<engine::GameObject> npc;
    std::vector<engine::Template> pvpTemplates;  // challenger models by armor level - 1
    engine::Ref<engine::GameObject> confetti;
    bool canFight = false;
    float mulDmg = 1;
    engine::Ref<PlayerFight> playerFight;
    engine::Ref<NPCFight> npcFight;

    void PlayerAttack();
    void FightFinish(bool victory);
    bool Settled() const { return _settled; }

protected:
    void Start() override;

private:
    engine::Routine FirstAttack();
    void LoadTournamentOpponent();
    void LoadChallenger();
    NPCFight* CreateOpponent(const engine::Template& model);
    void AddPlayerFight();
    void SettleWin();
    void SettleLoss();

    engine::RoutineHandle _firstAttack;
    bool _settled = false;
};

}  // namespace game
