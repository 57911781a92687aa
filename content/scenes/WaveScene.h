// The stage scenes Wave1 to Wave5: the set, the navigation obstacles, the spawn and gate points, the
// boss spots and trigger, and the wave manager with its three lists of waves, from stage.json.
#pragma once

#include <string>

#include "content/config/StageConfig.h"
#include "engine/core/Engine.h"

namespace content {

// Builds the stage scene of that name into the scene being built.
void BuildWaveScene(engine::Engine& engine, const std::string& sceneName);
void BuildWave1(engine::Engine& engine);
void BuildWave2(engine::Engine& engine);
void BuildWave3(engine::Engine& engine);
void BuildWave4(engine::Engine& engine);
void BuildWave5(engine::Engine& engine);

// The sky, ground, sun and cameras a stage is played on.
void BuildStageDressing(engine::Engine& engine, const StageLayout& layout);

}  // namespace content
