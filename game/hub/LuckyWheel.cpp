/*
 * Runs the hub's prize wheel from the start signal to the payout. Spin settles the deal, the prize
 * and the number of turns before anything moves, so the animation only shows a result already
 * stored in _landed. When the turn completes, EndSpin pays that slice and dispatches the end
 * event. A separate once-a-second update keeps the marker in step with the cooldown and the
 * avatar's freedom to move.
 */
#include "game/hub/LuckyWheel.h"

#include "engine/physics/Collider.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/utils/Utils.h"
#include "game/hub/ObstructionFader.h"
#include "game/hub/PopupLuckSpin.h"
#include "game/hub/PopupLuckyWheel.h"

namespace game {

LuckyWheel::LuckyWheel() {
    panel = UiPanelType::PopupLuckSpin;
    reTriggerWindow = 0.5f;
    freezesAvatar = true;
}

void LuckyWheel::Start() {
    if (auto* cams = CameraManager::Existing())
        if (auto* cam = cams->luckySpinCam.Get())
            if (auto* fader = cam->GetGameObject().GetComponent<ObstructionFader>()) fader->SetEnabled(false);
    // A first deal, replaced by a new one at each spin.
    _deal = WheelItem::DealAll(wheelItems);
    UpdateIconState();
    if (auto* evm = Evm()) {
        evm->OnStartSpin.Add(this, &LuckyWheel::OnStartSpin);
        evm->OnEverySecondTick.Add(this, &LuckyWheel::UpdateIconState);
    }
}

void LuckyWheel::OnDestroy() {
    // The event manager may already be gone during teardown, so the handlers are removed only if
    // it still exists.
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnStartSpin.Remove(this, &LuckyWheel::OnStartSpin);
        evm->OnEverySecondTick.Remove(this, &LuckyWheel::UpdateIconState);
    }
}

void LuckyWheel::UpdateIconState() {
    auto* icon = iconLocation.Get();
    if (!icon) return;
    auto* gm = Gm();
    icon->SetActive(PopupLuckyWheel::GetRemainTime() <= 0 && gm && gm->playerCanMove);
}

void LuckyWheel::AfterOpen(engine::Collider* other) {
    if (other)
        if (auto* pc = other->GetGameObject().GetComponentInParent<PlayerController>())
            pc->SetActiveNameText(false);
    if (auto* cams = CameraManager::Existing()) CameraManager::SwitchCamera(cams->luckySpinCam.Get());
    // Hides the marker at once instead of on the next tick, which would hide it too while the
    // avatar is frozen.
    if (auto* icon = iconLocation.Get()) icon->SetActive(false);
}

void LuckyWheel::OnStartSpin() {
    // The flat wheel popup sends the same signal; this wheel turns only for its own popup.
    if (PopupLuckSpin::Instance()) Spin();
}

void LuckyWheel::Spin() {
    // A second signal during a turn is ignored; otherwise it would redraw the result.
    if (_spinning) return;
    _spinning = true;
    _deal = WheelItem::DealAll(wheelItems);
    engine::Random& rng = Utils::Rng();
    // Must follow the deal, because the draw looks its value up among the dealt slices.
    int prize = LuckyWheelDraw::DrawPrize(_deal, giftRate, rng);
    int turns = LuckyWheelDraw::DrawTurns(rng);
    // Slice and angle come from the same prize and turns, so they agree: prize 2 with 6 turns is
    // 50 steps, slice 2 and -2250 degrees.
    _landed = LuckyWheelDraw::LandedSlice(prize, turns);
    _spinDegrees = LuckyWheelDraw::SpinDegrees(prize, turns);
    AudioAssistant::Shot(TypeSound::LuckyWheel);
    engine::Ref<LuckyWheel> self(this);
    auto done = [self] {
        if (auto* w = self.Get()) w->EndSpin();
    };
    auto* wheel = spin.Get();
    LuckyWheelDraw::Spin(wheel ? &wheel->GetTransform() : nullptr, _spinDegrees, done);
}

void LuckyWheel::EndSpin() {
    _spinning = false;
    // The prize is paid (and saved) before the popup hears the end and uses up a free spin, so a
    // quit in between never costs the prize.
    if (_landed >= 0 && _landed < static_cast<int>(wheelItems.size()))
        if (auto* item = wheelItems[_landed].Get()) item->Claim();
    if (auto* evm = Evm()) evm->OnEndSpin.Dispatch();
}

}  // namespace game
