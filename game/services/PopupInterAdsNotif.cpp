#include "game/services/PopupInterAdsNotif.h"

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/Yielders.h"

namespace game {

PopupInterAdsNotif* PopupInterAdsNotif::Show(std::function<void()> onClose, int delay) {
    PopupInterAdsNotif* panel = NewInstance();
    if (!panel) return nullptr;
    // A request while the notice is open restarts it: the appearance runs once, Init again.
    panel->AppearBase();
    panel->Init(std::move(onClose), delay);
    return panel;
}

void PopupInterAdsNotif::Init(std::function<void()> onClose, int delay) {
    if (auto* gm = Gm()) gm->interShowing = true;
    engine::Ref<PopupInterAdsNotif> self(this);
    _onClose = [onClose = std::move(onClose), self] {
        if (onClose) onClose();
        if (auto* p = self.Get()) p->ClaimGems();
    };
    StopCoroutine(_timerRoutine);
    _timerRoutine = StartCoroutine(Countdown(delay));
}

void PopupInterAdsNotif::ClaimGems() {
    auto* evm = Evm();
    auto* gm = Gm();
    if (!evm || !gm) return;
    // The play screen's flying gems credit them on arrival; with nothing listening they are
    // credited here, so the reward is never lost.
    if (evm->OnClaimGem.Count() > 0) {
        evm->OnClaimGem.Dispatch(GemReward, gemImg ? &gemImg->GetTransform() : nullptr);
    } else {
        gm->AddGem(GemReward);
        gm->Save();
    }
}

engine::Routine PopupInterAdsNotif::Countdown(int delay) {
    int remaining = delay;
    if (engine::Image* image = fill.Get()) {
        engine::Tween::KillTweensOf(*image);
        image->SetFillAmount(1);
        engine::Ref<engine::Image> ring(image);
        engine::Tween::Value<float>(1.0f, 0.0f, static_cast<float>(delay),
                                    [ring](float v) {
                                        if (auto* i = ring.Get()) i->SetFillAmount(v);
                                    })
            .SetEase(engine::Ease::Linear)
            .SetTarget(image);
    }
    while (remaining >= 0) {
        if (engine::Label* label = timer.Get()) label->SetText("Ads in " + std::to_string(remaining) + "s");
        co_await Yielders::Get(1);
        remaining -= 1;
    }
    auto close = std::move(_onClose);
    _onClose = nullptr;
    _timerRoutine = {};
    if (close) close();
    Close();
}

}  // namespace game
