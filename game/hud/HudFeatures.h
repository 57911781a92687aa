// Registers the HUD's part of the game's start with the core managers of the running engine: the
// play screen shown once the first gameplay scene has loaded.
#pragma once

namespace game {

void RegisterHudFeatures();

}  // namespace game
