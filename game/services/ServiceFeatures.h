// Registers the services' part of the game's start with the core managers of the running engine:
// the reminders and the first notification request, analytics, the consent step, the ad mediation,
// the remote switches of the app-open and consent managers, the first load's wait for the app-open
// ad, and the comeback and dating reminders.
#pragma once

namespace game {

void RegisterServiceFeatures();

}  // namespace game
