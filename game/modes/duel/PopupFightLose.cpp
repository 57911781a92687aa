/*
 * Shows the consolation reward and offers two ways back to the hub: a rewarded ad with a bonus, or
 * leaving with the base reward. Both close the card first and load the hub last, after the credit
 * has been saved.
 */
#include "game/modes/duel/PopupFightLose.h"

#include "game/core/GameManager.h"
#include "game/core/ui/Context.h"
#include "game/modes/duel/DuelExit.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/DuelUi.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

namespace {
// Used for the label and again for the payout, so both agree. A loss leaves the win count
// untouched. In a tournament, an income of 100 after 2 wins gives 50 * 3 = 150.
double BaseReward(GameManager& gm) {
    return DuelRules::LoseReward(gm.tourament, gm.data.user.currentFight, gm.data.playerData.income);
}
}  // namespace

void PopupFightLose::Init() {
    // Hidden at first and brought back by ShowButtonsSoon after its delay.
    if (auto* g = tapToButton.Get()) g->SetActive(false);
    if (auto* gm = Gm()) {
        const double base = BaseReward(*gm);
        DuelUi::SetText(moneyReward, "+" + Context::CompactString(base));
        DuelUi::SetText(bonusReward, Context::CompactString(base * 2));
    }
    StartCoroutine(ShowButtonsSoon());
}

engine::Routine PopupFightLose::ShowButtonsSoon() {
    co_await engine::WaitForSeconds{kButtonsSeconds};
    if (auto* g = tapToButton.Get()) g->SetActive(true);
}

void PopupFightLose::BonusButton() {
    // The ad can outlast the card, so the callback holds a reference it can test instead of a bare
    // pointer, and does nothing if the card is gone.
    engine::Ref<PopupFightLose> self(this);
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(AdPlacement::bonusTourament, [self] {
            if (auto* p = self.Get()) p->Bonus();
        });
}

void PopupFightLose::Bonus() {
    DuelExit::CreditCoins(bonus);
    Close();
    DuelExit::ToHub();
}

void PopupFightLose::BackToGym() {
    Close();
    DuelExit::Interstitial(AdPlacement::endCardPvP);
    // The reward does not depend on the interstitial: it is credited whether or not an ad manager
    // exists.
    if (auto* gm = Gm()) DuelExit::CreditCoins(BaseReward(*gm));
    DuelExit::ToHub();
}

void PopupFightLose::RegisterEvent() {
    if (auto* b = btnBonus.Get()) b->onClick.AddListener<PopupFightLose>(this, &PopupFightLose::BonusButton);
    if (auto* b = btnBack.Get()) b->onClick.AddListener<PopupFightLose>(this, &PopupFightLose::BackToGym);
}

// Mirrors RegisterEvent. A listener added there must be removed here too, or the button would keep
// calling this card.
void PopupFightLose::UnregisterEvent() {
    if (auto* b = btnBonus.Get())
        b->onClick.RemoveListener<PopupFightLose>(this, &PopupFightLose::BonusButton);
    if (auto* b = btnBack.Get()) b->onClick.RemoveListener<PopupFightLose>(this, &PopupFightLose::BackToGym);
}

}  // namespace game
