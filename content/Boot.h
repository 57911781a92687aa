// Starts a run of the game in an engine: reads the settings and configuration, registers the
// features of the layers above the core and the scenes, and loads the first one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

struct BootResult {
    bool ok = true;
    std::vector<std::string> errors;  // what stopped start-up, each naming the file and field
};

// Registers every scene by build index.
void RegisterScenes(engine::Engine& engine);
// Reads and checks the stage scenes' content (stage.json and the fighters' animator controllers)
// and gives the floating numbers their templates; each problem names the file and the field.
bool CheckStageContent(engine::Engine& engine, std::vector<std::string>& errors);
// Registers the scenes and loads the first one; the game then runs as the engine is stepped.
BootResult Boot(engine::Engine& engine);

}  // namespace content
