// A coin sprayed by an opening chest: flies up, waits, then homes onto the avatar and is gone
// shortly after it arrives. It credits its own moneyReward on arrival (the chest sets it to 0).
#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class Coin : public QVBehaviour {
public:
    static constexpr float kWaitSeconds = 2.0f;
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kTargetRise = 1.0f;
    static constexpr float kDestroyDelay = 0.1f;

    engine::Ref<engine::Rigidbody> rb;
    RewardType rewardType = RewardType::Coin;
    engine::Ref<engine::GameObject> des;
    double moneyReward = 0;
    bool moveToPlayer = false;
    float magnetStrength = 10.0f;
    bool done = false;

    void ShootUp(const glm::vec3& dir);

protected:
    void Awake() override;
    void Update() override;

private:
    void Arrive();
};

}  // namespace game
