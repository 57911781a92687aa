// The revive offer of a boss fight: the avatar comes back for a rewarded ad; declining runs the
// close action (the defeat popup).
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupRevive : public TypedPanel<PopupRevive, UiPanelType::PopupRevive> {
public:
    std::function<void()> actionClose;
    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnClose;

    // Opens it unless it is open already; each opening counts one offer.
    static PopupRevive* Show(std::function<void()> actionClose);
    // A boss fight is on and no revive was offered since the counter was cleared.
    static bool CanShowPopupRevive();

    void ButtonRevive();
    void ButtonClose();
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace game
