// Builds the tournament popup: the day's fights, the win streak and its five-step ladder, the rank and
// points, and the find-match button.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupFightTourament(engine::GameObject& root);

}  // namespace content
