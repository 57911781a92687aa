// Builds the defeat popup: a dimmed backdrop, the window with its message, and the home and
// keep-going buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupDie(engine::GameObject& root);

}  // namespace content
