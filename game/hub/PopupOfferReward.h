// The gem offer: twice the gem chest's next payout, behind a rewarded ad.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupOfferReward : public TypedPanel<PopupOfferReward, UiPanelType::PopupOfferReward> {
public:
    static constexpr const char* Plus = "+ ";
    static constexpr const char* Gem = " Gem";
    static constexpr float CloseDelay = 2.0f;

    engine::Ref<engine::Label> textReward;
    engine::Ref<engine::GameObject> posSpawnCoin;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> closeButton;
    int valueReward = 0;
    bool claimed = false;

    void ButtonClaim();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;
};

}  // namespace game
