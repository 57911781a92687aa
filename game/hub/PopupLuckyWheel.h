// The lucky wheel popup: one free spin per interval, more behind a rewarded ad, eight slices of
// gems or the pet gift, a 5 s turn that pays the landed slice, and the spin bar below.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"
#include "game/hub/LuckyWheelDraw.h"
#include "game/hub/LuckyWheelProgress.h"
#include "game/hub/PetCelebration.h"
#include "game/hub/WheelItem.h"

namespace game {

class PopupLuckyWheel : public TypedPanel<PopupLuckyWheel, UiPanelType::PopupLuckyWheel> {
public:
    std::vector<engine::Ref<WheelItem>> wheelItems;  // wheel order, slice i at 45 × i degrees
    engine::Ref<engine::GameObject> spin;            // the turning wheel
    engine::Ref<engine::Button> spinBtn;
    engine::Ref<engine::Label> spinBtnLabel;
    engine::Ref<engine::Button> spinAdsBtn;
    engine::Ref<engine::Button> backButton;
    engine::Ref<LuckyWheelProgress> luckyWheelProgress;
    engine::Ref<PetCelebration> unlockPet;
    float giftRate = 10;  // percent

    // Seconds until the free spin; negative once it is ready (a wheel never used gives a large
    // negative value).
    static int GetRemainTime();
    // The free-spin button of either wheel popup: its countdown, or "Spin" and clickable once the
    // free spin is ready; left alone while already clickable.
    static void RefreshFreeSpinButton(engine::Button* button, engine::Label* label);
    // Stamps the free spin as used now, asks for (or sets) its reminder and saves.
    static void UseFreeSpin();

    void FreeSpin();
    void SpinAds();
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    bool IsSpinning() const { return _isSpinning; }
    int GiftRewardIndex() const { return _deal.giftIndex; }
    int LandedSlice() const { return _landed; }
    float SpinDegrees() const { return _spinDegrees; }

protected:
    void Init() override;

private:
    void DealSlices();
    void RefreshSpinButton();
    void StartSpin(bool free);
    void EndSpin(bool free);
    void ShowUnlockPet();
    void OnEverySecondTick() { RefreshSpinButton(); }

    bool _isSpinning = false;
    LuckyWheelDraw::Deal _deal;
    int _landed = -1;
    float _spinDegrees = 0;
};

}  // namespace game
