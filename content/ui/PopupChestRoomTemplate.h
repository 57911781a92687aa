// Builds the chest room: the key row, a three-by-three grid of closed chests (each with its
// coin amount or gift hidden beneath), the get-keys and close buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupChestRoom(engine::GameObject& root);

}  // namespace content
