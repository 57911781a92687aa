// Builds the two toasts: a plate near the top of the screen with its message, over the game and
// without dimming it or taking presses.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupNotification(engine::GameObject& root);
void BuildPopupNoInternet(engine::GameObject& root);

}  // namespace content
