// Builds the play screen: the coin and gem counters across the top, the stage bar with the map
// number and wave, the stats row, the stage's home, boss and boost buttons, the hub's stick,
// rename, fight, date and chest buttons, the banners and the layer the reward icons fly in.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPlayScreen(engine::GameObject& root);

}  // namespace content
