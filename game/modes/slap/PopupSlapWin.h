// The slap duel's win card: the beaten opponent's coins, or three times as many, then the hub.
// Nothing in the game opens it yet.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupSlapWin : public TypedPanel<PopupSlapWin, UiPanelType::PopupSlapWin> {
public:
    static constexpr float kButtonDelay = 2.5f;

    engine::Ref<engine::Label> moneyReward;
    engine::Ref<engine::Label> bonusReward;
    engine::Ref<engine::GameObject> lightImage;
    engine::Ref<engine::Button> tapToButton;
    engine::Ref<engine::Button> bonusButton;

    // The coins of the opponent just beaten (the one before currentSlapFight); 0 when there is none.
    static double RewardFor(int currentSlapFight);

    void ClaimAndBackToGym();
    void BonusButton();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void PayAndLeave(double amount);

    double _reward = 0;
    bool _paid = false;
};

}  // namespace game
