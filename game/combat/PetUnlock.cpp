/*
 * Changes the owned list and the pet in use in the game data, and saves only when one of them
 * changed.
 */
#include "game/combat/PetUnlock.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"

namespace game {

bool PetUnlock::GrantPet(GameManager& gm, int petIndex) {
    auto* cfg = ConfigManager::Existing();
    if (petIndex < 0 || (cfg && petIndex >= static_cast<int>(cfg->petConfig.size()))) return false;
    auto& pets = gm.data.petData;
    const bool owned =
        std::find(pets.petUnlock.begin(), pets.petUnlock.end(), petIndex) != pets.petUnlock.end();
    if (!owned) pets.petUnlock.push_back(petIndex);
    // With pet 2 owned and -1 in use, 2 is selected and saved without being appended again.
    const bool select = !owned || pets.currentPetsIndex == -1;
    if (select) pets.currentPetsIndex = petIndex;
    if (owned && !select) return false;
    Database::SaveData(gm.GetEngine(), gm.data);
    return true;
}

}  // namespace game
