/*
 * Sweeps an arrow back and forth and turns its position into a reward offer each frame. MoveArrow
 * and Sweep call each other through tween completions, so the motion keeps going without a loop of
 * its own. Update reads wherever the arrow stands and writes the offer to the win or lose card's
 * bonus field and to the label.
 */
#include "game/modes/duel/SlapBar.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/ui/Context.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/PopupFightLose.h"
#include "game/modes/duel/PopupFightWin.h"

namespace game {

namespace {
float LocalX(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* g = go.Get();
    return g ? g->GetTransform().localPosition.x : 0.0f;
}
}  // namespace

void SlapBar::OnEnable() {
    MoveArrow();
}

void SlapBar::MoveArrow() {
    engine::GameObject* a = arrow.Get();
    if (!a) return;
    engine::Transform& t = a->GetTransform();
    // Ends a running sweep first; enabling the bar again would otherwise leave two chains moving
    // the arrow.
    engine::Tween::KillTweensOf(t);
    t.localPosition.x = LocalX(arrowMinPos);
    Sweep(arrowMaxPos.Get(), true);
}

// One leg is 0.2 s of delay and 1.5 s of travel, so there and back takes 3.4 s. The completion
// checks its Ref because the bar may be gone by then.
void SlapBar::Sweep(engine::GameObject* to, bool thenBack) {
    engine::GameObject* a = arrow.Get();
    if (!a || !to) return;
    engine::Ref<SlapBar> self(this);
    engine::Tween::MoveLocal(a->GetTransform(), to->GetTransform().localPosition, kSweepSeconds)
        .SetDelay(kSweepDelay)
        .SetEase(engine::Ease::Flash)
        .OnComplete([self, thenBack] {
            SlapBar* bar = self.Get();
            if (!bar) return;
            if (thenBack)
                bar->Sweep(bar->arrowMinPos.Get(), false);
            else
                bar->MoveArrow();
        });
}

// Expects p2 < p1 < max, measured from the bar's centre. With 80, 200 and 300, a p of 250 gives 2,
// 120 gives 3 and 40 gives 5.
int SlapBar::ZoneFactor(double p, double max, double p1, double p2) {
    if (p1 < p && p <= max) return 2;
    if (p2 < p && p < p1) return 3;
    return 5;
}

double SlapBar::BaseReward() {
    auto* gm = Gm();
    if (!gm) return 0;
    const double income = gm->data.playerData.income;
    const int fights = gm->data.user.currentFight;
    // A set popupFightWin marks a win. Outside the tournament, an income of 12.5 with a rewardMul
    // of 3 makes 37.5, rounded up to 38.
    if (popupFightWin.Get()) {
        if (!gm->tourament) return std::ceil(income * static_cast<double>(gm->rewardMul));
        return DuelRules::WinReward(true, fights, income, gm->rewardMul);
    }
    return DuelRules::LoseReward(gm->tourament, fights, income);
}

double SlapBar::GetCurrentBonus(double arrowPos) {
    const int factor = ZoneFactor(arrowPos, LocalX(arrowMaxPos), LocalX(pos1), LocalX(pos2));
    return BaseReward() * static_cast<double>(factor);
}

void SlapBar::UpdateDamageInBar() {
    engine::GameObject* a = arrow.Get();
    if (!a) return;
    // The absolute value folds the left half onto the right, so the zone borders are needed on the
    // positive side alone.
    const double value = GetCurrentBonus(std::fabs(static_cast<double>(a->GetTransform().localPosition.x)));
    if (auto* w = popupFightWin.Get())
        w->bonus = value;
    else if (auto* l = popupFightLose.Get())
        l->bonus = value;
    if (auto* label = dameText.Get()) label->SetText(Context::CompactString(value));
}

}  // namespace game
