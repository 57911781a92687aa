// The hub (Gameplay) with its ground, gate and spawn point, and the duel arena (FightTourament)
// with its ground and spawn spots.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildHubScene(engine::Engine& engine);
void BuildFightTouramentScene(engine::Engine& engine);

}  // namespace content
