// Builds the full-screen card that celebrates a won pet, hidden until a popup plays it.
#pragma once

#include "engine/core/GameObject.h"
#include "game/hub/PetCelebration.h"

namespace content {

game::PetCelebration* BuildPetCelebration(engine::GameObject& parent);

}  // namespace content
