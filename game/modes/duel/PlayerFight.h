// The avatar in the duel: it attacks when the player taps, and its hits grow with the power bar.
#pragma once

#include "game/modes/duel/HumanFight.h"

namespace game {

class PlayerFight : public HumanFight {
public:
    void OnEndVictory() override;
    void OnEndDeath() override;

protected:
    void OnEnable() override;
    void OnEndAttack() override;
};

}  // namespace game
