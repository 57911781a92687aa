// The defeat popup: home to the hub, or back into the stage from its first wave.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupDie : public TypedPanel<PopupDie, UiPanelType::PopupDie> {
public:
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnKeepGoing;

    void Home();
    void KeepGoing();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;
};

}  // namespace game
