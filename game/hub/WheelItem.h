// One slice of the lucky wheel: a gem amount or the pet gift, and what landing on it pays.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"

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

protected:
    // The slice turns with the wheel but its picture and amount stay upright, so they read.
    void LateUpdate() override;

private:
    void Show(bool gemShown, bool giftShown);

    int _value = 0;
};

}  // namespace game
