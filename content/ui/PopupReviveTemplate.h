// Builds the revive offer: a dimmed backdrop, the window with its heart, the rewarded-ad revive
// button and the decline button.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupRevive(engine::GameObject& root);

}  // namespace content
