// The skill preview popup and its grid cells.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildPopupSkillSort(engine::GameObject& go);

}  // namespace content
