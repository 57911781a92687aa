// The hub (Gameplay) with its ground, gate and spawn point, and the dating scene (Date) with its
// ground and spawn spots.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildHubScene(engine::Engine& engine);
void BuildDateScene(engine::Engine& engine);

}  // namespace content
