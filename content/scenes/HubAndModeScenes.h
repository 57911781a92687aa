// The hub (Gameplay, built in HubScene.cpp) with its stations, and the duel arena (FightTourament)
// and the dating scene (Date) with their grounds and spawn spots.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildHubScene(engine::Engine& engine);
void BuildFightTouramentScene(engine::Engine& engine);
void BuildDateScene(engine::Engine& engine);

}  // namespace content
