// Builds the lose card: the consolation reward, the bonus bar and the bonus and back buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupFightLose(engine::GameObject& root);

}  // namespace content
