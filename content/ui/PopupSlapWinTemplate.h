// Builds the slap win card: the coins in a turning light, the claim and the triple-bonus buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupSlapWin(engine::GameObject& root);

}  // namespace content
