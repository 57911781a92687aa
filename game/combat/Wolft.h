// The wolf pet: its skill doubles its damage for a while.
#pragma once

#include "game/combat/PetBoostSkill.h"

namespace game {

class Wolft : public PetBoostSkill {
protected:
    double DamageBoost() const override { return Boost(); }
};

}  // namespace game
