// The avatar's part of a stage scene: the spawner at the first spawn point, the stage gate it
// emerges from and is pulled into, and the stage camera following it.
#pragma once

#include "engine/core/Engine.h"

namespace content {

// Run after the stage's spawn points ("SpawnPoints") and gate ("GatePoint") are built.
void AddStageAvatar(engine::Engine& engine);

}  // namespace content
