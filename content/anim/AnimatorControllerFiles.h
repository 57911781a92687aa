// Reads the animator controllers of content/anim: one controller per *.json file, named after the
// file ("Enemy.json" is "Enemy"). README.md in that folder describes the format.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Engine.h"

namespace content {

// Reads every *.json file of `dir` in name order into the library. Each bad file adds one error
// naming the file and the field, and adds nothing to the library.
bool LoadAnimatorControllers(const std::filesystem::path& dir, engine::AnimatorControllerLibrary& library,
                             std::vector<std::string>& errors);
// The game's own folder into the engine's library, at start-up.
bool LoadAnimatorControllers(engine::Engine& engine, std::vector<std::string>& errors);

}  // namespace content
