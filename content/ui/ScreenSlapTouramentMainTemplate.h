// Builds the slap duel screen: the two fighters' names, health numbers and bars facing each other.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildScreenSlapTouramentMain(engine::GameObject& root);

}  // namespace content
