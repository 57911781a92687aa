/*
 * Rebuilds the wave list from scratch, so repeated calls leave no duplicates.
 */
#include "game/combat/ListWave.h"

#include "game/combat/Wave.h"

namespace game {

void ListWave::LoadWave() {
    wave.clear();
    for (Wave* w : GetGameObject().GetComponentsInChildren<Wave>(true)) wave.emplace_back(w);
}

}  // namespace game
