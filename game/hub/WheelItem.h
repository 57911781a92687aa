// One slice of the lucky wheel: a gem amount or the pet gift, and what landing on it pays.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/hub/LuckyWheelDraw.h"

namespace game {

class WheelItem : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> gem;
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::Label> valueText;
    RewardType type = RewardType::Gem;

    int GetValue() const { return _value; }
    void InitGem(int value);
    void InitGift();
    void InitCoin(int value);
    // Pays the slice and saves at once; the gift adds the wheel's pet and tells the popup to
    // celebrate it.
    void Claim();
    // Deals the configured gem amounts (and the pet gift while the pet is not owned) to the
    // slices in wheel order; an empty deal without the game's data.
    static LuckyWheelDraw::Deal DealAll(const std::vector<engine::Ref<WheelItem>>& items);

protected:
    // The slice turns with the wheel but its picture and amount stay upright, so they read.
    void LateUpdate() override;

private:
    void Show(bool gemShown, bool giftShown);

    int _value = 0;
};

}  // namespace game
