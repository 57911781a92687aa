// The rate-us popup: Good sends the player to the store's review, Bad thanks them; either way the
// play screen stops offering it.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupRate : public TypedPanel<PopupRate, UiPanelType::PopupRate> {
public:
    static constexpr float kThanksSeconds = 2.0f;

    engine::Ref<engine::Button> btnGood, btnBad;

    void GoodRate();
    void BadRate();
    void Close() override;

    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;
};

}  // namespace game
