#include "game/hud/HudFeatures.h"

#include "game/core/GameManager.h"
#include "game/hud/PlayScreen.h"

namespace game {

void RegisterHudFeatures() {
    GameManager::Features().gameplayLoaded = [] { PlayScreen::Show(); };
}

}  // namespace game
