// The wheel's spin bar: spins counted from 1 to its maximum, with milestone marks along it.
#pragma once

#include <map>

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/hub/LuckyWheelProgressReward.h"

namespace game {

class LuckyWheelProgress : public QVBehaviour {
public:
    static constexpr int MaxSpins = 10;

    engine::Ref<engine::GameObject> fill;  // stretched across the bar by the count
    float fillWidth = 0;
    engine::Ref<engine::Label> progressTxt;
    std::map<int, engine::Ref<LuckyWheelProgressReward>> rewardMap;  // spin count to milestone

    void Init();
    void UpdateProgress();
    float Value() const { return _value; }

private:
    void SetValue(float value);
    int Count();
    void MarkMilestones(int count, bool claimReached);

    float _value = 0;
};

}  // namespace game
