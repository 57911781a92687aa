// Builds the lucky wheel popup: the wheel of eight slices under its pointer, the free and ad
// spin buttons, the spin bar with its milestones, the back button and the pet card.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupLuckyWheel(engine::GameObject& root);

}  // namespace content
