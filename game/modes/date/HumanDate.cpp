/*
 * Plays a date action and turns the end of its animation into a reward. Play sets the trigger; the
 * animation's OnEndDate event brings back the action's index, from which hearts and payout are
 * worked out, credited and saved. The payout uses the hearts held before the gain, so the date
 * that fills the meter still pays the single rate.
 */
#include "game/modes/date/HumanDate.h"

#include <algorithm>
#include <cmath>

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"

namespace game {

int64_t HumanDate::CoinPayout(double income, float index, int hearts) {
    // Income 100 and a hug (2) at 15 hearts: 100 * 10 * 2 * 2 = 4000.
    const double coins =
        std::trunc(income * 10.0 * static_cast<double>(index) * (hearts >= kMaxHearts ? 2.0 : 1.0));
    // The negated form also catches NaN, which fails every comparison.
    if (!(coins > 0)) return 0;
    // Beyond 2^63 a double no longer converts; such an income is far past any play.
    return coins >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(coins);
}

int HumanDate::HeartsAfter(int hearts, float index) {
    // A kiss has index 5 but brings 3 hearts; the others bring their index. A hug at 14 hearts
    // makes 16, clamped to 15.
    const int gained = index == kKissIndex ? 3 : static_cast<int>(std::trunc(index));
    return std::clamp(hearts + gained, 0, kMaxHearts);
}

void HumanDate::Awake() {
    OnAnimationEvent("OnEndDate", [this](const engine::AnimationEvent& e) { OnEndDate(e.floatParameter); });
    OnAnimationEvent("OnEndWalk", [](const engine::AnimationEvent&) {});
}

void HumanDate::Start() {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void HumanDate::Play(const char* trigger) {
    if (auto* fx = effect.Get()) fx->SetActive(false);
    // An action may come before Start has run, so the lookup is repeated here.
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (auto* a = animator.Get()) a->SetTrigger(trigger);
}

void HumanDate::OnEndDate(float index) {
    auto* gm = Gm();
    auto* evm = Evm();
    if (!isPlayer || !gm || !evm) return;
    auto& user = gm->data.user;
    user.lastDateNPC = GetEngine().Clock().Now();
    const int hearts = user.heartNum;
    user.heartNum = HeartsAfter(hearts, index);
    if (index != kKissIndex) {
        _moneyReward = CoinPayout(gm->data.playerData.income, index, hearts);
        // The date screen's coins credit the payout as they land; without it nothing would.
        if (evm->OnClaimMoney.Count() > 0)
            evm->OnClaimMoney.Dispatch(static_cast<double>(_moneyReward), nullptr);
        else
            gm->AddMoney(static_cast<double>(_moneyReward));
    } else if (evm->OnClaimGem.Count() > 0) {
        // The same choice as for coins: a listener gets the gems, or they are added directly, not
        // both.
        evm->OnClaimGem.Dispatch(GemPayout(hearts), nullptr);
    } else {
        gm->AddGem(GemPayout(hearts));
    }
    Database::SaveData();
}

}  // namespace game
