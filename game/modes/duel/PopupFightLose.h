// The card after a lost duel: a consolation in coins and the bonus bar's offer by rewarded ad.
#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupFightLose : public TypedPanel<PopupFightLose, UiPanelType::PopupFightLose> {
public:
    static constexpr float kButtonsSeconds = 2.5f;

    engine::Ref<engine::Label> moneyReward, bonusReward;
    engine::Ref<engine::GameObject> tapToButton;
    double bonus = 0;  // written every frame by the card's bonus bar
    engine::Ref<engine::Button> btnBonus, btnBack;

    void BonusButton();
    void Bonus();
    void BackToGym();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    engine::Routine ShowButtonsSoon();
};

}  // namespace game
