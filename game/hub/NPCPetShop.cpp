/*
 * Asks CharacterManager, if one exists, to show the pet.
 */
#include "game/hub/NPCPetShop.h"

#include "game/combat/CharacterManager.h"

namespace game {

void NPCPetShop::AfterOpen(engine::Collider*) {
    if (auto* cm = CharacterManager::Existing()) cm->ShowPet();
}

}  // namespace game
