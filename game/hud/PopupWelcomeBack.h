// The welcome-back popup: the coins kept in the chest while away, claimed as they are or three
// times over.
#pragma once

#include "engine/ui/Label.h"
#include "game/hud/TemplatePopup.h"

namespace game {

class PopupWelcomeBack : public TemplatePopup<PopupWelcomeBack, UiPanelType::PopupWelcomeBack> {
public:
    static constexpr double kBonus = 3;

    engine::Ref<engine::Label> income;
    engine::Ref<engine::Label> bonusIncome;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnBonusClaim;

    void Claim();
    void BonusClaim();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    // Pays `times` the chest's coins from the save (never from a label), empties it and saves.
    void Pay(double times);
};

}  // namespace game
