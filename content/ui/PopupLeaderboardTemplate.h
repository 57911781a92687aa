// Builds the leaderboard popup: the tier with its bounds and the next tier's reward, the scrolling
// list of rows, the player's own row and the end buttons (continue, the ad for the missing points
// and its refusal).
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupLeaderboard(engine::GameObject& root);

}  // namespace content
