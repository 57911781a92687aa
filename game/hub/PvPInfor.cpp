/*
 * Picks a slot's random values; {1, 2} can only give 1.
 */
#include "game/hub/PvPInfor.h"

#include "game/core/utils/Utils.h"

namespace game {

int PvPInfor::Draw(const Int2& range) {
    return range.y > range.x ? Utils::Rng().Range(range.x, range.y) : range.x;
}

}  // namespace game
