// The card after a won duel: the base reward (coins, or gems on every fifth tournament win) and the
// bonus bar's offer, paid by a rewarded ad.
#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupFightWin : public TypedPanel<PopupFightWin, UiPanelType::PopupFightWin> {
public:
    static constexpr float kButtonsSeconds = 2.5f;
    static constexpr float kLightTurnSeconds = 5.0f;

    engine::Ref<engine::Label> moneyReward, bonusReward;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::GameObject> tapToButton;
    engine::Ref<engine::GameObject> gemIcon, coinIcon, gemBonusIcon, coinBonusIcon;
    double bonus = 0;  // written every frame by the card's bonus bar
    engine::Ref<engine::Button> btnBonus, btnClaim, btnClose;

    void BonusButton();
    void Bonus();
    void ClaimAds();
    void CloseClick();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    engine::Routine ShowButtonsSoon();
    bool PaysGems();
    double BaseReward();
    void Credit(double amount);
};

}  // namespace game
