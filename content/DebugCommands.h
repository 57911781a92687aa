// The runner's `debug ...` script commands, for tests: `debug fighter [DAMAGE]` puts the stand-in
// fighter at the active stage's first spawn point, where it plays the stage by itself; `debug date`
// shows the hub's date button as reaching the girl does; `debug leaderboard POINTS` opens the
// leaderboard with a tournament's points.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

// words: the whole command, starting with "debug". False with a message for a command it does not
// know, cannot parse or cannot carry out here.
bool RunDebugCommand(engine::Engine& engine, const std::vector<std::string>& words, std::string& error);

}  // namespace content
