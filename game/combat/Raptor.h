// The raptor pet: its skill doubles its attack speed for a while.
#pragma once

#include "game/combat/PetBoostSkill.h"

namespace game {

class Raptor : public PetBoostSkill {
protected:
    float AttackSpeedBoost() const override { return Boost(); }
};

}  // namespace game
