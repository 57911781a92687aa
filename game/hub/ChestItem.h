// One cell of the chest room: a closed chest that a key opens, showing the coins or the gift
// it held.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class ChestItem : public QVBehaviour {
public:
    enum class RewardType { Coin = 0, Gift = 1 };

    static constexpr float kRevealSeconds = 0.3f;

    engine::Ref<engine::Button> chestButton;  // the closed chest
    engine::Ref<engine::GameObject> coin;     // the coin reward picture
    engine::Ref<engine::Label> coinValue;
    engine::Ref<engine::GameObject> giftIcon;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void InitCoin(int value, std::function<void()> onClaim);
    void InitGift(std::function<void()> onClaim);
    // Opens the cell, its reward growing into view in real time (a popup pauses the game), and
    // runs its action; a cell already open, or one that cannot be pressed (no key left), does
    // nothing, so a cell never pays twice.
    void Claim();
    // Closed and pressable, contents hidden.
    void HideReward();
    // Half-transparent and not pressable, contents shown.
    void PeekReward();

    bool Claimed() const { return _claimed; }
    RewardType Kind() const { return _rewardType; }

private:
    void Init(RewardType kind, std::function<void()> onClaim);
    engine::GameObject* RewardPicture() const;

    std::function<void()> _onClaim;
    RewardType _rewardType = RewardType::Coin;
    bool _claimed = false;
};

}  // namespace game
