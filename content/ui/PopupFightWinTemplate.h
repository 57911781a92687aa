// Builds the win card: the turning light, the base reward, the bonus bar and the claim, bonus and close
// buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupFightWin(engine::GameObject& root);

}  // namespace content
