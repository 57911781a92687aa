/*
 * Runs the popup's own wheel from deal to payout and holds the free-spin clock that PopupLuckSpin
 * also uses. A spin draws its prize first and then turns the wheel to match; when the turn ends,
 * EndSpin claims the slice that was fixed at the start. The deal, the landed slice and the angle
 * are members that describe one spin at a time, so _isSpinning blocks further spins and closing
 * until the payout is done.
 */
#include "game/hub/PopupLuckyWheel.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"
#include "game/hub/FeatureClock.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"
#include "game/services/PushNotificationManager.h"

namespace game {

int PopupLuckyWheel::GetRemainTime() {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    // Zero counts as not ready, since the button needs a negative value; without save data or
    // config the free spin stays locked.
    if (!gm || !cfg) return 0;
    return RemainingSeconds(cfg->gameCfg.extraFeatureConfig.freeSpinInterval, gm->data.user.lastFreeSpinTime);
}

void PopupLuckyWheel::Init() {
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    if (auto* b = backButton.Get()) b->GetGameObject().SetActive(true);
    _isSpinning = false;
    DealSlices();
    if (auto* b = spinBtn.Get()) b->interactable = false;
    RefreshSpinButton();
    if (auto* p = luckyWheelProgress.Get()) p->Init();
}

void PopupLuckyWheel::DealSlices() {
    _deal = WheelItem::DealAll(wheelItems);
}

void PopupLuckyWheel::RefreshSpinButton() {
    // A free spin is stamped when its prize is paid, so the clock waits for the turn to end.
    if (!_isSpinning) RefreshFreeSpinButton(spinBtn.Get(), spinBtnLabel.Get());
}

void PopupLuckyWheel::RefreshFreeSpinButton(engine::Button* b, engine::Label* label) {
    // The button's own interactable flag serves as the mark for a ready spin: once it is on, the
    // clock is not read again until something switches it off, as FreeSpin and Init do.
    if (!b || b->interactable) return;
    int remaining = GetRemainTime();
    // Zero is still waiting: with 0 left the label shows the time, and at -1 the button is
    // enabled.
    if (remaining >= 0) {
        if (label) label->SetText(Utils::ToTimeFormat(remaining));
        return;
    }
    if (label) label->SetText("Spin");
    b->interactable = true;
}

void PopupLuckyWheel::UseFreeSpin() {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    gm->data.user.lastFreeSpinTime = gm->GetEngine().Clock().Now();
    auto* pn = PushNotificationManager::Instance();
    if (pn && gm->data.setting.requestedPn)
        pn->SetupReminder(PushNotificationType::LuckyWheel);
    else if (pn)
        pn->StartRequest();
    // Without a save after the stamp, a restart could bring back the old time and with it the free
    // spin.
    gm->Save();
}

void PopupLuckyWheel::FreeSpin() {
    if (_isSpinning) return;
    if (auto* b = spinBtn.Get()) b->interactable = false;
    StartSpin(true);
}

void PopupLuckyWheel::SpinAds() {
    if (_isSpinning) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<PopupLuckyWheel> self(this);
    ads->ShowRewardedAds(AdPlacement::luckyWheell, [self] {
        PopupLuckyWheel* p = self.Get();
        if (p && !p->_isSpinning) p->StartSpin(false);
    });
}

void PopupLuckyWheel::StartSpin(bool free) {
    _isSpinning = true;
    if (auto* b = backButton.Get()) b->GetGameObject().SetActive(false);
    if (auto* gm = Gm()) {
        int& count = gm->data.user.luckyWheelProgress;
        // The wrap waits for the spin after the full one, so complete progress stays in place
        // until then: a count at MaxSpins goes to 0 and straight on to 1. Free spins and ad spins
        // both count.
        if (count >= LuckyWheelProgress::MaxSpins) count = 0;
        count += 1;
    }
    if (auto* p = luckyWheelProgress.Get()) p->UpdateProgress();
    // Dealt anew before the draw, because DrawPrize picks from _deal while EndSpin claims from
    // wheelItems, and both must describe the same deal.
    DealSlices();
    engine::Random& rng = Utils::Rng();
    int prize = LuckyWheelDraw::DrawPrize(_deal, giftRate, rng);
    int turns = LuckyWheelDraw::DrawTurns(rng);
    // LandedSlice and SpinDegrees must be given the same prize and turns; otherwise the wheel
    // would stop at one slice and EndSpin would pay another.
    _landed = LuckyWheelDraw::LandedSlice(prize, turns);
    _spinDegrees = LuckyWheelDraw::SpinDegrees(prize, turns);
    if (auto* evm = Evm()) evm->OnStartSpin.Dispatch();
    engine::Ref<PopupLuckyWheel> self(this);
    auto done = [self, free] {
        if (auto* p = self.Get()) p->EndSpin(free);
    };
    auto* wheel = spin.Get();
    LuckyWheelDraw::Spin(wheel ? &wheel->GetTransform() : nullptr, _spinDegrees, done);
}

void PopupLuckyWheel::EndSpin(bool free) {
    // The prize is credited and saved before the free spin is used up, so a quit in between
    // never costs the spin's prize.
    if (_landed >= 0 && _landed < static_cast<int>(wheelItems.size()))
        if (auto* item = wheelItems[_landed].Get()) item->Claim();
    if (free) UseFreeSpin();
    if (auto* evm = Evm()) evm->OnEndSpin.Dispatch();
    if (auto* b = backButton.Get()) b->GetGameObject().SetActive(true);
    // Cleared only after the stamp and just before the refresh: RefreshSpinButton does nothing
    // during a spin, and it needs the new stamp to show the new wait.
    _isSpinning = false;
    RefreshSpinButton();
}

void PopupLuckyWheel::ShowUnlockPet() {
    if (auto* c = unlockPet.Get()) c->Play(LuckyWheelDraw::GiftPet);
}

void PopupLuckyWheel::Close() {
    if (_isSpinning) return;
    TypedPanel::Close();
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::exitLuckyWheel, false);
    if (auto* evm = EventGlobalManager::Instance()) evm->OnShowPopup.Dispatch(true);
    if (auto* gm = GameManager::Existing()) gm->playerCanMove = true;
}

void PopupLuckyWheel::RegisterEvent() {
    if (auto* b = spinBtn.Get()) b->onClick.AddListener<PopupLuckyWheel>(this, &PopupLuckyWheel::FreeSpin);
    if (auto* b = spinAdsBtn.Get()) b->onClick.AddListener<PopupLuckyWheel>(this, &PopupLuckyWheel::SpinAds);
    if (auto* b = backButton.Get()) b->onClick.AddListener<PopupLuckyWheel>(this, &PopupLuckyWheel::Close);
    // OnEndSpin is not subscribed here, unlike in PopupLuckSpin: this popup raises it itself and
    // learns of the end through the callback made in StartSpin.
    if (auto* evm = Evm()) {
        evm->OnEverySecondTick.Add(this, &PopupLuckyWheel::OnEverySecondTick);
        evm->OnClaimPetInLuckyWheel.Add(this, &PopupLuckyWheel::ShowUnlockPet);
    }
}

void PopupLuckyWheel::UnregisterEvent() {
    if (auto* b = spinBtn.Get()) b->onClick.RemoveListener<PopupLuckyWheel>(this, &PopupLuckyWheel::FreeSpin);
    if (auto* b = spinAdsBtn.Get())
        b->onClick.RemoveListener<PopupLuckyWheel>(this, &PopupLuckyWheel::SpinAds);
    if (auto* b = backButton.Get()) b->onClick.RemoveListener<PopupLuckyWheel>(this, &PopupLuckyWheel::Close);
    if (auto* evm = Evm()) {
        evm->OnEverySecondTick.Remove(this, &PopupLuckyWheel::OnEverySecondTick);
        evm->OnClaimPetInLuckyWheel.Remove(this, &PopupLuckyWheel::ShowUnlockPet);
    }
}

}  // namespace game
