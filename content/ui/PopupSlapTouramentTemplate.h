// Builds the slap tournament popup: the five-step ladder, the next opponent with its reward,
// difficulty and required levels, the fight button and the close button.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupSlapTourament(engine::GameObject& root);

}  // namespace content
