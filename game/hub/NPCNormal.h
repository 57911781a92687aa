// A hub walker: patrols its waypoints and nothing more.
#pragma once

#include "game/hub/NPCPatrol.h"

namespace game {

class NPCNormal : public NPCPatrol {};

}  // namespace game
