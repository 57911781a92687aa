/*
 * Shows one ladder step and pays it out when claimed. SetStatus derives the step's look from the
 * number of claimed steps and the best streak, while Claim tests the saved counters again before
 * it pays. Those counters are shared with the duel's settlement, which raises the streak and
 * resets the claims when a new round begins. SetStatus has to run before a claim, because it is
 * what turns index into the step number.
 */
#include "game/modes/duel/FightProcessState.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/Context.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/DuelUi.h"
#include "game/modes/duel/PopupFightTourament.h"

namespace game {

namespace {
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
}  // namespace

void FightProcessState::Start() {
    if (auto* b = button.Get()) b->onClick.AddListener<FightProcessState>(this, &FightProcessState::Claim);
}

// Takes off the same listener that Start added, so the button cannot call into a destroyed
// component.
void FightProcessState::OnDestroy() {
    if (auto* b = button.Get()) b->onClick.RemoveListener<FightProcessState>(this, &FightProcessState::Claim);
}

// Here state is the number of steps already claimed. With state 2 and a best streak of 4, steps 1
// and 2 are claimed and step 3 is claimable. Step 4 is reached but must wait for step 3, and step
// 5 is still ahead.
void FightProcessState::SetStatus(int state) {
    _currentIndex = index + 1;
    if (auto* l = indexText.Get()) l->SetText("WIN " + std::to_string(_currentIndex));
    auto* gm = Gm();
    const bool claimed = _currentIndex <= state;
    DuelUi::SetShown(complete, claimed);
    DuelUi::SetShown(bgBottomNotComplete, !claimed);
    const bool claimable =
        gm && _currentIndex == state + 1 && gm->data.user.hightestWinStreak >= _currentIndex;
    if (auto* b = button.Get()) b->interactable = claimable;
    DuelUi::SetShown(claimble, claimable);
    if (auto* l = indexText.Get()) l->color = claimed ? kWhite : kYellow;
    const double income = gm ? gm->data.playerData.income : 0;
    if (auto* l = moneyReward.Get())
        l->SetText(Context::CompactString(DuelRules::LadderReward(_currentIndex, income)));
}

void FightProcessState::Claim() {
    auto* gm = Gm();
    if (!gm) return;
    // Only the next reached step pays, whatever called this.
    if (_currentIndex != gm->data.user.winStreakClaim + 1 || gm->data.user.hightestWinStreak < _currentIndex)
        return;
    // The claim is counted and saved before the payout, so a second call during the payout fails
    // the test above instead of paying again.
    gm->data.user.winStreakClaim += 1;
    Database::SaveData(GetEngine(), gm->data);
    if (auto* popup = popupFightTour.Get()) popup->CheckProcess();
    auto* evm = Evm();
    if (!evm) return;
    // Computed from the income at the time of the claim, so it can differ from the label if income
    // has changed since SetStatus.
    const double reward = DuelRules::LadderReward(_currentIndex, gm->data.playerData.income);
    if (_currentIndex % DuelRules::kLadderSteps == 0) {
        engine::GameObject* from = gemIcon.Get();
        // The payout still goes out when the icon is missing, only with a null starting transform.
        evm->OnClaimGem.Dispatch(static_cast<int>(reward), from ? &from->GetTransform() : nullptr);
    } else {
        engine::GameObject* from = moneyIcon.Get();
        evm->OnClaimMoney.Dispatch(reward, from ? &from->GetTransform() : nullptr);
    }
}

}  // namespace game
