// The dating scene (Date): a pink garden set, the avatar's spot and the girl facing it, and the
// date's director that brings the avatar in and plays each action on both of them.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildDateScene(engine::Engine& engine);

}  // namespace content
