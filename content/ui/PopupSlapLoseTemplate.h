// Builds the slap lose card: a line of comfort and the way back to the gym.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupSlapLose(engine::GameObject& root);

}  // namespace content
