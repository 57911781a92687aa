// One of the two characters on a date. Each action sets its animator trigger; on the avatar the
// end of the action's animation pays the date: coins for a handshake or a hug, gems for a kiss,
// and hearts up to the meter's maximum.
#pragma once

#include <cstdint>

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class HumanDate : public QVBehaviour, public engine::AnimationEventListener {
public:
    static constexpr int kMaxHearts = 15;
    static constexpr float kKissIndex = 5;

    engine::Ref<engine::Animator> animator;
    bool isPlayer = true;
    engine::Ref<engine::GameObject> effect;  // hidden when an action starts

    // Coins for a handshake (index 1) or hug (2) at `hearts` before it, doubled at the full
    // meter; worked out in double and truncated, so large incomes neither wrap nor round up.
    static int64_t CoinPayout(double income, float index, int hearts);
    static int GemPayout(int hearts) { return hearts >= kMaxHearts ? 10 : 5; }
    static int HeartsAfter(int hearts, float index);

    void HandShake() { Play("HandShake"); }
    void Hug() { Play("Hug"); }
    void Kiss() { Play("Kiss"); }
    // The end of an action's animation: 1 handshake, 2 hug, 5 kiss. Only the avatar pays.
    void OnEndDate(float index);

    int64_t MoneyReward() const { return _moneyReward; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Play(const char* trigger);

    int64_t _moneyReward = 0;
};

}  // namespace game
