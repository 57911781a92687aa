/*
 * Controls the spins of a wheel that turns elsewhere: the start goes out as OnStartSpin and the
 * end comes back as OnEndSpin. The free-spin clock and the rules for its button come from
 * PopupLuckyWheel's static methods, so both popups share one saved time. Between the two events
 * _isSpinning blocks a second spin and closing. Init hides the home buttons; Close hands back the
 * camera, the name text and movement, and OnDisappear the home buttons.
 */
#include "game/hub/PopupLuckSpin.h"

#include "game/combat/CharacterManager.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraManager.h"
#include "game/hub/LuckyWheelDraw.h"
#include "game/hub/ObstructionFader.h"
#include "game/hub/PopupLuckyWheel.h"
#include "game/hud/PlayScreen.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {
namespace {

void ShowHomeButtons(bool show) {
    if (auto* hud = PlayScreen::Instance()) hud->ShowButtonHome(show, false);
}

}  // namespace

int PopupLuckSpin::GetRemainTime() {
    return PopupLuckyWheel::GetRemainTime();
}

void PopupLuckSpin::Init() {
    ShowHomeButtons(false);
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    if (auto* b = backButton.Get()) b->GetGameObject().SetActive(true);
    // Must be off before the refresh, which leaves an interactable button alone; one still enabled
    // from before would skip the clock check.
    if (auto* b = spinBtn.Get()) b->interactable = false;
    _isSpinning = false;
    _freeSpin = false;
    RefreshSpinButton();
}

void PopupLuckSpin::RefreshSpinButton() {
    // A free spin is stamped when its prize is paid, so the clock waits for the turn to end.
    if (!_isSpinning) PopupLuckyWheel::RefreshFreeSpinButton(spinBtn.Get(), spinBtnLabel.Get());
}

void PopupLuckSpin::FreeSpin() {
    if (_isSpinning) return;
    if (auto* b = spinBtn.Get()) b->interactable = false;
    StartSpin(true);
}

void PopupLuckSpin::SpinAds() {
    if (_isSpinning) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<PopupLuckSpin> self(this);
    ads->ShowRewardedAds(AdPlacement::luckyWheell, [self] {
        PopupLuckSpin* p = self.Get();
        // Tested again because a free spin may have begun between the request and the ad's
        // callback.
        if (p && !p->_isSpinning) p->StartSpin(false);
    });
}

void PopupLuckSpin::StartSpin(bool free) {
    _isSpinning = true;
    // Kept for OnEndSpin, since the end event carries nothing that tells a free spin from one paid
    // for by an ad.
    _freeSpin = free;
    if (auto* b = backButton.Get()) b->GetGameObject().SetActive(false);
    if (auto* evm = Evm()) evm->OnStartSpin.Dispatch();
}

void PopupLuckSpin::OnEndSpin() {
    // PopupLuckyWheel raises the same event, so an end that arrives with no spin of this popup
    // under way is ignored.
    if (!_isSpinning) return;
    // The stamp comes before the refresh below; with the old time still in place the button would
    // be enabled again at once. A spin paid for by an ad leaves the clock alone.
    if (_freeSpin) PopupLuckyWheel::UseFreeSpin();
    if (auto* b = backButton.Get()) b->GetGameObject().SetActive(true);
    _isSpinning = false;
    _freeSpin = false;
    RefreshSpinButton();
}

void PopupLuckSpin::ShowUnlockPet() {
    if (auto* c = unlockPet.Get()) c->Play(LuckyWheelDraw::GiftPet);
}

void PopupLuckSpin::Close() {
    if (_isSpinning) return;
    TypedPanel::Close();
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::exitLuckyWheel, false);
    if (auto* evm = EventGlobalManager::Instance()) evm->OnShowPopup.Dispatch(true);
    if (auto* cams = CameraManager::Existing()) {
        // The fader on the wheel's camera is reset before the view moves to the player's camera.
        if (auto* cam = cams->luckySpinCam.Get())
            if (auto* fader = cam->GetGameObject().GetComponent<ObstructionFader>()) fader->ResetMat();
        CameraManager::SwitchCamera(cams->GetPlayerCamera());
    }
    if (engine::GameObject* avatar = CharacterManager::GetCurrentPlayer())
        if (auto* pc = avatar->GetComponentInParent<PlayerController>()) pc->SetActiveNameText(true);
    if (auto* gm = GameManager::Existing()) gm->playerCanMove = true;
}

void PopupLuckSpin::OnDisappear() {
    TypedPanel::OnDisappear();
    // The home buttons come back here and not in Close, after the base class has handled the
    // disappearance.
    ShowHomeButtons(true);
}

void PopupLuckSpin::RegisterEvent() {
    if (auto* b = spinBtn.Get()) b->onClick.AddListener<PopupLuckSpin>(this, &PopupLuckSpin::FreeSpin);
    if (auto* b = spinAdsBtn.Get()) b->onClick.AddListener<PopupLuckSpin>(this, &PopupLuckSpin::SpinAds);
    if (auto* b = backButton.Get()) b->onClick.AddListener<PopupLuckSpin>(this, &PopupLuckSpin::Close);
    if (auto* evm = Evm()) {
        evm->OnEverySecondTick.Add(this, &PopupLuckSpin::RefreshSpinButton);
        evm->OnEndSpin.Add(this, &PopupLuckSpin::OnEndSpin);
        evm->OnClaimPetInLuckyWheel.Add(this, &PopupLuckSpin::ShowUnlockPet);
    }
}

void PopupLuckSpin::UnregisterEvent() {
    if (auto* b = spinBtn.Get()) b->onClick.RemoveListener<PopupLuckSpin>(this, &PopupLuckSpin::FreeSpin);
    if (auto* b = spinAdsBtn.Get()) b->onClick.RemoveListener<PopupLuckSpin>(this, &PopupLuckSpin::SpinAds);
    if (auto* b = backButton.Get()) b->onClick.RemoveListener<PopupLuckSpin>(this, &PopupLuckSpin::Close);
    if (auto* evm = Evm()) {
        evm->OnEverySecondTick.Remove(this, &PopupLuckSpin::RefreshSpinButton);
        evm->OnEndSpin.Remove(this, &PopupLuckSpin::OnEndSpin);
        evm->OnClaimPetInLuckyWheel.Remove(this, &PopupLuckSpin::ShowUnlockPet);
    }
}

}  // namespace game
