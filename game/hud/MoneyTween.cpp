/*
 * Mirrors the saved coin total in compact form while enabled. A successful change rolls the label
 * from the amount on display to the saved one in unscaled time, so it also runs while the game is
 * paused; a refused spend opens the not-enough popup instead.
 */
#include "game/hud/MoneyTween.h"

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/Context.h"
#include "game/hud/OptionalPanel.h"

namespace game {

void MoneyTween::OnEnable() {
    if (auto* gm = GameManager::Existing()) Show(gm->data.user.money);
    if (auto* evm = EventGlobalManager::Existing()) evm->OnMoneyChange.Add(this, &MoneyTween::OnMoneyChange);
}

void MoneyTween::OnDisable() {
    engine::Tween::KillTweensOf(*this);
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnMoneyChange.Remove(this, &MoneyTween::OnMoneyChange);
}

void MoneyTween::Show(double value) {
    _currentMoney = value;
    if (auto* t = moneyText.Get()) t->SetText(Context::CompactString(value));
}

void MoneyTween::OnMoneyChange(bool success) {
    // A refused spend changes nothing: a roll still running goes on to the saved total.
    if (!success) {
        OptionalPanel::Show(UiPanelType::PopupNotEnoughCoint);
        return;
    }
    // Stops the earlier roll before starting from _currentMoney, the last amount drawn, so the
    // text does not jump when changes come in quick succession.
    engine::Tween::KillTweensOf(*this);
    auto* gm = GameManager::Existing();
    if (!gm) return;
    engine::Ref<MoneyTween> self(this);
    engine::Tween::Value<double>(_currentMoney, gm->data.user.money, kRollSeconds,
                                 [self](double v) {
                                     if (MoneyTween* m = self.Get()) m->Show(v);
                                 })
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this);
}

}  // namespace game
