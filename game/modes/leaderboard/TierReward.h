// The reward cell of the next leaderboard tier: coins or gems with their amount. A gift cell
// grants nothing, so the leaderboard never shows one.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class TierReward : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> gem;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::Label> valueLabel;

    void InitCoin(int coinValue);
    void InitGem(int gemValue);
    void InitGift();
    // Pays the cell's reward and saves it at once.
    void ClaimReward();

    RewardType GetRewardType() const { return _rewardType; }
    int Value() const { return _coinValue; }

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& shown, int value);

    RewardType _rewardType = RewardType::Coin;
    int _coinValue = 0;
};

}  // namespace game
