// Scenes 2 to 9 until their own builders exist: the stage set and a stand-in on it.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildPlaceholderScene(engine::Engine& engine);

}  // namespace content
