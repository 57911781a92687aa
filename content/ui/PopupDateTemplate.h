// Builds the date invitation: the girl's picture beside her chat box, the accept and refuse buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupDate(engine::GameObject& root);

}  // namespace content
