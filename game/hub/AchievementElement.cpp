/*
 * Fills one achievement row from a list index and pays out its current step. SetProcess picks the
 * config and takes a snapshot of the progress, Compute turns the step index into a goal and a
 * reward, and Refresh draws them. Both buttons lead to Grant, which pays, moves to the next step
 * and runs Compute and Refresh again.
 */
#include "game/hub/AchievementElement.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/hub/MissionGoals.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

void AchievementElement::BindButtons() {
    if (auto* b = claimButon.Get())
        b->onClick.AddListener<AchievementElement>(this, &AchievementElement::Claim);
    if (auto* b = claimAdsButton.Get())
        b->onClick.AddListener<AchievementElement>(this, &AchievementElement::ClaimAds);
}

void AchievementElement::SetProcess(int index) {
    auto* gm = Gm();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return;
    const auto& list = cfg->gameCfg.extraFeatureConfig.achievmentConfig;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // The row keeps a pointer into the config list, so the list must not be resized while the row
    // is in use.
    _config = &list[static_cast<std::size_t>(index)];
    currentGoalIndex = _config->claimIndex();
    if (auto* t = des.Get()) t->SetText(_config->description);
    currentProcess = MissionGoals::Progress(_config->achievmentType, gm->data);
    Compute();
    Refresh();
}

void AchievementElement::Compute() {
    if (!_config) return;
    maxProcess = MissionGoals::AchievementGoal(_config->achievmentType, currentGoalIndex);
    currentReward = MissionGoals::AchievementReward(_config->achievmentType, currentGoalIndex);
}

void AchievementElement::Refresh() {
    const std::string reward = "+" + std::to_string(currentReward);
    if (auto* img = coinRewardImg.Get()) img->SetActive(true);
    for (auto* label : {coinRewardLabel.Get(), gemRewardClaim.Get(), gemRewardClaimAds.Get()})
        if (label) label->SetText(reward);
    bool met = GoalMet();
    if (auto* b = claimButon.Get()) b->GetGameObject().SetActive(met);
    if (auto* b = claimAdsButton.Get()) {
        b->GetGameObject().SetActive(!met);
        b->interactable = met;
    }
    if (auto* c = complete.Get()) c->SetActive(false);
    if (auto* t = process.Get())
        t->SetText(std::to_string(currentProcess) + "/" + std::to_string(maxProcess));
    // Progress 5 of 20 gives 0.25; a goal of zero gives an empty bar instead of a division by
    // zero.
    if (auto* s = processSlider.Get())
        s->SetValueWithoutNotify(maxProcess > 0 ? static_cast<float>(currentProcess) / maxProcess : 0.0f);
}

// Before SetProcess, progress and goal are both 0 and GoalMet() is true, so the _config test is
// what stops a payout. Progress is not read again here: with 12 done and goals 10 then 25, the row
// goes from 12/10 to 12/25.
void AchievementElement::Grant() {
    auto* gm = Gm();
    if (!gm || !_config || !GoalMet()) return;
    gm->AddGem(currentReward);
    gm->Save();
    _config->claimIndex(_config->claimIndex() + 1);
    currentGoalIndex = _config->claimIndex();
    Compute();
    Refresh();
}

void AchievementElement::Claim() {
    Grant();
}

void AchievementElement::ClaimAds() {
    auto* ads = AdManager::Instance();
    if (!ads || !GoalMet()) return;
    // The ad ends later, when the row may be gone, so the callback holds a Ref and Grant tests the
    // goal again.
    engine::Ref<AchievementElement> self(this);
    ads->ShowRewardedAds(AdPlacement::claimAchievementAds, [self] {
        if (auto* row = self.Get()) row->Grant();
    });
}

}  // namespace game
