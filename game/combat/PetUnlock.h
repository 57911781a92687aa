// Giving the player a pet: it joins the owned pets once and is saved at once, so a quit right
// after the unlock card cannot lose it.
#pragma once

namespace game {

class GameManager;

class PetUnlock {
public:
    // Appends `petIndex` to the owned pets unless it is owned already, makes it the pet in use when
    // it is new or no pet is in use, and saves. False (nothing changed) for an index the pet list
    // does not hold, or when the pet was owned and in use already.
    static bool GrantPet(GameManager& gm, int petIndex);
};

}  // namespace game
