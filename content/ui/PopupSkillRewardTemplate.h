// Builds the skill reward popup: a titled card with its close button.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupSkillReward(engine::GameObject& root);

}  // namespace content
