// The dating scene (Date) with its ground and spawn spots; the hub and the arena have their own files.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildHubScene(engine::Engine& engine);
void BuildDateScene(engine::Engine& engine);

}  // namespace content
