// The slap duel's lose card: back to the gym. Nothing in the game opens it yet.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupSlapLose : public TypedPanel<PopupSlapLose, UiPanelType::PopupSlapLose> {
public:
    engine::Ref<engine::Button> backButton;

    void BackToGym();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace game
