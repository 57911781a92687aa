// One challenger slot's draws: ranges [x, y) for its power level, weapon and armor tiers (counted
// from 1) and pet index, and its reward multiplier.
#pragma once

#include "game/core/utils/Int2.h"

namespace game {

struct PvPInfor {
    Int2 powerRange{1, 2};
    Int2 weaponRange{1, 2};
    Int2 armorRange{1, 2};
    Int2 petRange{0, 1};
    int rewardMul = 3;

    // An integer in [x, y); x when the range is empty.
    static int Draw(const Int2& range);
};

}  // namespace game
