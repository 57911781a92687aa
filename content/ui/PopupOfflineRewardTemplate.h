// Builds the offline-earnings popup: a dimmed backdrop, the card with its title, the coin in its
// turning light above the amount, the claim buttons and the close button.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupOfflineReward(engine::GameObject& root);

}  // namespace content
