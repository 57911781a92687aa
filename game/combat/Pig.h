// The pig pet: follows and fights; its skill does nothing.
#pragma once

#include "game/combat/PetBase.h"

namespace game {

class Pig : public PetBase {};

}  // namespace game
