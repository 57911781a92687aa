// The spin popup of the hub's 3D wheel: one free spin per interval, more behind a rewarded ad,
// and the way back to the hub (an interstitial, the hub camera, the avatar free again). The wheel
// itself stands in the scene and turns there.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"
#include "game/hub/PetCelebration.h"

namespace game {

class PopupLuckSpin : public TypedPanel<PopupLuckSpin, UiPanelType::PopupLuckSpin> {
public:
    engine::Ref<engine::Button> spinBtn;
    engine::Ref<engine::Label> spinBtnLabel;
    engine::Ref<engine::Button> spinAdsBtn;
    engine::Ref<engine::Button> backButton;
    engine::Ref<PetCelebration> unlockPet;

    // Seconds until the free spin; negative once it is ready.
    static int GetRemainTime();

    void FreeSpin();
    void SpinAds();
    void Close() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    bool IsSpinning() const { return _isSpinning; }

protected:
    void Init() override;

private:
    void StartSpin(bool free);
    void OnEndSpin();
    void RefreshSpinButton();
    void ShowUnlockPet();

    bool _isSpinning = false;
    bool _freeSpin = false;
};

}  // namespace game
