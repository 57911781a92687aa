// The orca pet: follows and fights; its skill does nothing.
#pragma once

#include "game/combat/PetBase.h"

namespace game {

class Orca : public PetBase {};

}  // namespace game
