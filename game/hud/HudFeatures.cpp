/*
 * Hands callbacks to the game manager and the hub tutorial; the tutorial and experience ones look
 * up their screen or stage when called and do nothing while it is absent.
 */
#include "game/hud/HudFeatures.h"

#include "game/combat/WaveManager.h"
#include "game/core/GameManager.h"
#include "game/hub/SafeHouseTutorial.h"
#include "game/hud/PlayScreen.h"

namespace game {

void RegisterHudFeatures() {
    auto& features = GameManager::Features();
    features.gameplayLoaded = [] { PlayScreen::Show(); };
    SafeHouseTutorial::Install([] {
        if (auto* screen = PlayScreen::Instance()) screen->CheckTutSafeHouse();
    });
    features.addExp = [](int value) {
        if (auto* stage = WaveManager::Existing()) stage->currentLevelProcess += value;
    };
}

}  // namespace game
