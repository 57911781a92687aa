// Builds the online gift popup: the coins on offer, the countdown while they wait, and the claim
// buttons once they are ready.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupOnlineReward(engine::GameObject& root);

}  // namespace content
