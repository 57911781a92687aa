// Builds the 3D wheel's spin popup: a band along the bottom with the free and ad spin buttons
// (the wheel stays in view above it), the back button and the pet card.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupLuckSpin(engine::GameObject& root);

}  // namespace content
