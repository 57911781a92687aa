// One day of the daily login reward: its gems or the pet gift, its status marks and its button.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class DailyRewardItem : public QVBehaviour {
public:
    enum class Status { NotClaimable = 0, Claimable = 1, Claimed = 2 };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> coin;  // the gem picture
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::GameObject> claimed;
    engine::Ref<engine::GameObject> claimable;
    engine::Ref<engine::Label> coinVal;
    RewardType type = RewardType::Gem;

    void InitGem(int value, std::function<void()> onClaim);
    void InitGift(std::function<void()> onClaim);
    void InitCoin(int value, std::function<void()> onClaim);
    void SetStatus(Status status);
    Status GetStatus() const { return _status; }
    int GemValue() const { return _gemValue; }
    // Pays the day, saves, then counts the day as claimed (and saves that too).
    void Claim();

private:
    void Init(RewardType kind, int value, std::function<void()> onClaim);

    std::function<void()> _onClaim;
    int _gemValue = 0;
    Status _status = Status::NotClaimable;
};

}  // namespace game
