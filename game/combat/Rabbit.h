// The rabbit pet: follows and fights; its skill does nothing.
#pragma once

#include "game/combat/PetBase.h"

namespace game {

class Rabbit : public PetBase {};

}  // namespace game
