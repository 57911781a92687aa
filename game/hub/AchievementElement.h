// One row of the achievement list: its kind's next step, the progress towards it and its gems.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/config/AchievmentConfig.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class AchievementElement : public QVBehaviour {
public:
    engine::Ref<engine::Button> claimButon;
    engine::Ref<engine::Button> claimAdsButton;
    engine::Ref<engine::GameObject> complete;
    engine::Ref<engine::GameObject> coinRewardImg;
    engine::Ref<engine::Label> coinRewardLabel;
    engine::Ref<engine::Label> process;
    engine::Ref<engine::Label> des;
    engine::Ref<engine::Label> gemRewardClaim;
    engine::Ref<engine::Label> gemRewardClaimAds;
    engine::Ref<engine::Slider> processSlider;
    int currentReward = 0;
    int currentProcess = 0;
    int maxProcess = 0;
    int currentGoalIndex = 0;

    void SetProcess(int index);
    // Pays the step when its goal is met: the gems are saved, then the step is counted.
    void Claim();
    // The same step behind a rewarded ad, granted only when the ad pays and the goal is met.
    void ClaimAds();
    bool GoalMet() const { return currentProcess >= maxProcess; }
    const AchievmentConfig* Config() const { return _config; }

    // Wires the row's buttons; the list does it once when it creates the row.
    void BindButtons();

private:
    void Grant();
    void Compute();
    void Refresh();

    const AchievmentConfig* _config = nullptr;
};

}  // namespace game
