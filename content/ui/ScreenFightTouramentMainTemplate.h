// Builds the duel screen: both fighters' names, avatars and health bars at the top, the countdown in the
// middle, the power bar at the bottom and a tap area over the whole screen.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildScreenFightTouramentMain(engine::GameObject& root);

}  // namespace content
