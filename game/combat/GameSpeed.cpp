/*
 * A speed of zero or less reads as 1, so callers can divide by it.
 */
#include "game/combat/GameSpeed.h"

#include "game/core/GameManager.h"

namespace game {

float CurrentGameSpeed() {
    GameManager* gm = GameManager::Existing();
    float gs = gm ? gm->GetGameSpeed() : 1.0f;
    return gs > 0 ? gs : 1.0f;
}

}  // namespace game
