// The start screen the panel manager falls back to when going back leaves no screen: its start
// button shows the play screen, or the no-internet toast without a connection.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class MainScreen : public TypedPanel<MainScreen, UiPanelType::MainScreen> {
public:
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnSetting;

    void StartGame();
    void ShowSetting();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace game
