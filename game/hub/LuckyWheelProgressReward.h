// A milestone on the wheel's spin bar: its claimed mark and a little bounce when reached.
#pragma once

#include <functional>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class LuckyWheelProgressReward : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> rewardContainer;
    engine::Ref<engine::GameObject> claimed;
    std::function<void()> onClaim;

    void Claim();
    void SetClaimed(bool value);
};

}  // namespace game
