// The chicken pet: follows and fights; its skill does nothing.
#pragma once

#include "game/combat/PetBase.h"

namespace game {

class Chicken : public PetBase {};

}  // namespace game
