/*
 * Shows the chest's coins on two labels and pays them out through Pay, which both claim buttons
 * reach with a different factor. The amount is read again at the press, so the labels only display
 * it. Each listener added on registering is removed again on unregistering.
 */
#include "game/hud/PopupWelcomeBack.h"

#include <cmath>

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/Context.h"

namespace game {

void PopupWelcomeBack::Init() {
    auto* gm = Gm();
    if (!gm) return;
    double chest = gm->data.user.moneyInChest;
    if (auto* t = income.Get()) t->SetText(Context::CompactString(chest));
    if (auto* t = bonusIncome.Get()) t->SetText(Context::CompactString(chest * kBonus));
}

void PopupWelcomeBack::Pay(double times) {
    auto* gm = Gm();
    if (!gm) return;
    // Floor drops a fraction: 10.5 coins in the chest at factor 3 pay 31.
    double amount = std::floor(gm->data.user.moneyInChest * times);
    // Emptied before the payout goes out, so a second press would pay 0.
    gm->data.user.moneyInChest = 0;
    auto* evm = Evm();
    // The play screen's coins credit the claim as they land; with nothing listening it is
    // credited here, so it is never lost.
    if (evm && evm->OnClaimMoney.Count() > 0)
        evm->OnClaimMoney.Dispatch(amount, nullptr);
    else
        gm->AddMoney(amount);
    Database::SaveData();
    Close();
}

void PopupWelcomeBack::Claim() {
    Pay(1);
}

void PopupWelcomeBack::BonusClaim() {
    Pay(kBonus);
}

// The base call binds the close button, which this override would otherwise drop.
void PopupWelcomeBack::RegisterEvent() {
    TemplatePopup::RegisterEvent();
    if (auto* b = btnClaim.Get()) b->onClick.AddListener(this, &PopupWelcomeBack::Claim);
    if (auto* b = btnBonusClaim.Get()) b->onClick.AddListener(this, &PopupWelcomeBack::BonusClaim);
}

void PopupWelcomeBack::UnregisterEvent() {
    TemplatePopup::UnregisterEvent();
    if (auto* b = btnClaim.Get()) b->onClick.RemoveListener(this, &PopupWelcomeBack::Claim);
    if (auto* b = btnBonusClaim.Get()) b->onClick.RemoveListener(this, &PopupWelcomeBack::BonusClaim);
}

}  // namespace game
