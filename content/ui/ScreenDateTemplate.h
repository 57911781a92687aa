// Builds the date screen: the coin and gem counters with their bursts, the heart meter, the
// girl's emoji, the flying heart and the three action buttons with their rewards.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildScreenDate(engine::GameObject& root);

}  // namespace content
