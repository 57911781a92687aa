/*
 * Shows what a won duel pays and leaves through one of three exits: the bar's bonus after a
 * rewarded ad, the base reward, or nothing. Gems or coins is decided from tourament and
 * currentFight when the card opens and asked again when it pays, so both must stay unchanged while
 * the card is up, or icons and payout would disagree. Each exit closes the card and then calls
 * DuelExit::ToHub.
 */
#include "game/modes/duel/PopupFightWin.h"

#include <climits>
#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/ui/Context.h"
#include "game/modes/duel/DuelExit.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/DuelUi.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

namespace {
// Caps before the cast, since converting a double beyond int's range is undefined; below the cap
// the fraction is dropped, so 12.9 pays 12.
int ToGems(double amount) {
    return amount >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(amount);
}
}  // namespace

bool PopupFightWin::PaysGems() {
    auto* gm = Gm();
    return gm && DuelRules::WinPaysGems(gm->tourament, gm->data.user.currentFight);
}

double PopupFightWin::BaseReward() {
    auto* gm = Gm();
    if (!gm) return 0;
    return DuelRules::WinReward(gm->tourament, gm->data.user.currentFight, gm->data.playerData.income,
                                gm->rewardMul);
}

void PopupFightWin::Init() {
    DuelUi::SetShown(tapToButton, false);
    if (auto* light = lightImage.Get()) {
        engine::Transform& t = light->GetTransform();
        // A card opened again would otherwise stack a second endless turn on the same transform.
        engine::Tween::KillTweensOf(t);
        engine::Tween::RotateLocal(t, {0, 0, -360}, kLightTurnSeconds, engine::RotateMode::Add)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    auto* gm = Gm();
    if (!gm) return;
    const bool gems = PaysGems();
    DuelUi::SetShown(gemIcon, gems);
    DuelUi::SetShown(gemBonusIcon, gems);
    DuelUi::SetShown(coinIcon, !gems);
    DuelUi::SetShown(coinBonusIcon, !gems);
    const double base = BaseReward();
    // The second label shows twice the base, which is the bar's lowest factor: a base of 10 gems
    // reads "+10" and "20".
    if (gems) {
        DuelUi::SetText(moneyReward, "+" + std::to_string(static_cast<int64_t>(base)));
        DuelUi::SetText(bonusReward, std::to_string(static_cast<int64_t>(base) * 2));
    } else if (gm->tourament) {
        DuelUi::SetText(moneyReward, Context::CompactString(base));
        DuelUi::SetText(bonusReward, Context::CompactString(base * 2));
    } else {
        DuelUi::SetText(moneyReward, "+" + Context::CompactString(base));
        DuelUi::SetText(bonusReward, "+" + Context::CompactString(base * 2));
    }
    StartCoroutine(ShowButtonsSoon());
}

engine::Routine PopupFightWin::ShowButtonsSoon() {
    co_await engine::WaitForSeconds{kButtonsSeconds};
    DuelUi::SetShown(tapToButton, true);
}

void PopupFightWin::Credit(double amount) {
    if (PaysGems())
        DuelExit::CreditGems(ToGems(amount));
    else
        DuelExit::CreditCoins(amount);
}

void PopupFightWin::BonusButton() {
    engine::Ref<PopupFightWin> self(this);
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(AdPlacement::bonusTourament, [self] {
            if (auto* p = self.Get()) p->Bonus();
        });
}

// Runs from the ad's callback and pays the value SlapBar last wrote to bonus. The zone factor is
// already in it, so nothing is multiplied here.
void PopupFightWin::Bonus() {
    Credit(bonus);
    Close();
    DuelExit::ToHub();
}

// Credits before the interstitial, so the reward doesn't hang on the ad. The amount is computed
// afresh, not read back from the label.
void PopupFightWin::ClaimAds() {
    Credit(BaseReward());
    DuelExit::Interstitial(AdPlacement::endCardPvP);
    Close();
    DuelExit::ToHub();
}

void PopupFightWin::CloseClick() {
    // No reward, but never a player left in the arena with nothing on screen.
    Close();
    DuelExit::ToHub();
}

void PopupFightWin::RegisterEvent() {
    if (auto* b = btnBonus.Get()) b->onClick.AddListener<PopupFightWin>(this, &PopupFightWin::BonusButton);
    if (auto* b = btnClaim.Get()) b->onClick.AddListener<PopupFightWin>(this, &PopupFightWin::ClaimAds);
    if (auto* b = btnClose.Get()) b->onClick.AddListener<PopupFightWin>(this, &PopupFightWin::CloseClick);
}

void PopupFightWin::UnregisterEvent() {
    if (auto* b = btnBonus.Get()) b->onClick.RemoveListener<PopupFightWin>(this, &PopupFightWin::BonusButton);
    if (auto* b = btnClaim.Get()) b->onClick.RemoveListener<PopupFightWin>(this, &PopupFightWin::ClaimAds);
    if (auto* b = btnClose.Get()) b->onClick.RemoveListener<PopupFightWin>(this, &PopupFightWin::CloseClick);
}

}  // namespace game
