// The hub's 3D prize wheel: walking into it (or the HUD's shortcut) holds the avatar, switches to
// the wheel camera and opens the spin popup. A spin started from that popup re-deals the eight
// slices, turns the wheel onto the drawn prize for 5 s and pays the landed slice. Its marker shows
// while a free spin is ready and the avatar may move.
#pragma once

#include <vector>

#include "game/hub/HubStation.h"
#include "game/hub/LuckyWheelDraw.h"
#include "game/hub/WheelItem.h"

namespace game {

class ObstructionFader;

class LuckyWheel : public HubStation {
public:
    std::vector<engine::Ref<WheelItem>> wheelItems;  // wheel order, slice i at 45 × i degrees
    engine::Ref<engine::GameObject> spin;            // the turning part, about its local z axis
    float giftRate = 10;                             // percent
    engine::Ref<engine::GameObject> iconLocation;

    LuckyWheel();

    void UpdateIconState();
    void Spin();

    int GiftRewardIndex() const { return _deal.giftIndex; }
    int LandedSlice() const { return _landed; }
    float SpinDegrees() const { return _spinDegrees; }
    bool Spinning() const { return _spinning; }

protected:
    void Start() override;
    void OnDestroy() override;
    void AfterOpen(engine::Collider* other) override;

private:
    void EndSpin();
    void OnStartSpin();

    LuckyWheelDraw::Deal _deal;
    int _landed = -1;
    float _spinDegrees = 0;
    bool _spinning = false;
    bool _subscribed = false;
};

}  // namespace game
