/*
 * Wires the start and settings buttons to their handlers and undoes it with the same object and
 * method pairs, so the two event methods must be kept in step. Starting needs a connection, which
 * is checked at the moment of the press.
 */
#include "game/hud/MainScreen.h"

#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/hud/OptionalPanel.h"
#include "game/hud/PlayScreen.h"
#include "game/hud/PopupNoInternet.h"

namespace game {

void MainScreen::StartGame() {
    AudioAssistant::Shot(TypeSound::Button);
    if (GameManager::NetworkAvailable())
        PlayScreen::Show();
    else
        PopupNoInternet::Show();
}

void MainScreen::ShowSetting() {
    AudioAssistant::Shot(TypeSound::Button);
    OptionalPanel::Show(UiPanelType::PopupSetting);
}

void MainScreen::RegisterEvent() {
    if (auto* b = btnStart.Get()) b->onClick.AddListener(this, &MainScreen::StartGame);
    if (auto* b = btnSetting.Get()) b->onClick.AddListener(this, &MainScreen::ShowSetting);
}

void MainScreen::UnregisterEvent() {
    if (auto* b = btnStart.Get()) b->onClick.RemoveListener(this, &MainScreen::StartGame);
    if (auto* b = btnSetting.Get()) b->onClick.RemoveListener(this, &MainScreen::ShowSetting);
}

}  // namespace game
