// Builds the daily reward popup: seven day cards (the seventh the pet gift), the header that
// says whether today's card is open, the time to the next one, the skip and close buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupDailyReward(engine::GameObject& root);

}  // namespace content
