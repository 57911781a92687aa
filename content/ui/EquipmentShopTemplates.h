// The smiths' shop popups.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildPopupWeaponShop(engine::GameObject& go);
void BuildPopupArmorShop(engine::GameObject& go);

}  // namespace content
