// Registers the hub's part of the game with the core and the services of the running engine: the
// offline-reward popup and the reminders of the lucky wheel and the two chests.
#pragma once

namespace game {

void RegisterHubFeatures();

}  // namespace game
