// The pet shop popup and its rows.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildPopupPetsShop(engine::GameObject& go);

}  // namespace content
