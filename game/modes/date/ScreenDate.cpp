/*
 * Takes the date from the choice of action to the way home. A button hides the choices and has
 * DateManager play the action, for a hug or a kiss after a rewarded ad; the reward returns as
 * OnClaimMoney or OnClaimGem. Then each step starts the next: claim icons, the heart popping up,
 * its flight, the meter's bump, the count-up and LeaveDate. A step that lacks its objects passes
 * straight on to a later one. oldProcess is the heart count on display, which lags behind the
 * saved one until the count-up ends.
 */
#include "game/modes/date/ScreenDate.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/Context.h"
#include "game/hud/PlayScreen.h"
#include "game/modes/date/DateManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"
#include "game/services/PushNotificationManager.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void ScreenDate::Init() {
    if (auto* audio = AudioAssistant::Instance()) audio->PlayMusic("Date", 0.3f, 0);
    // BumpMeter returns the heart here after its flight.
    if (auto* h = heart.Get()) originHeartPos = h->GetTransform().GetPosition();
    SetShown(heart, false);
    SetShown(listButton, true);
    if (auto* l = heartReward.Get()) l->GetGameObject().SetActive(false);
    auto* gm = Gm();
    if (!gm) return;
    const int h = gm->data.user.heartNum;
    // These figures repeat the rules of HumanDate's CoinPayout and GemPayout, which do the paying,
    // so a change to either needs the other. Income 100 gives 1000 for a handshake and 2000 for a
    // hug, both doubled at a full meter.
    const double k = h == maxProcess ? 2 : 1;
    const double income = gm->data.playerData.income;
    SetText(handShakeReward, "+" + Context::CompactString(income * 10 * k));
    SetText(hugReward, "+" + Context::CompactString(income * 10 * 2 * k));
    SetText(kissReward, "+" + std::to_string(h == maxProcess ? 10 : 5));
    // The base from which the gain label and the count-up are measured.
    oldProcess = h;
    ShowProcess(h);
}

void ScreenDate::ShowProcess(int hearts) {
    SetText(textProcess, hearts == maxProcess ? std::string("MAX")
                                              : std::to_string(hearts) + "/" + std::to_string(maxProcess));
    // Set without notifying, so that moving the meter from code does not run its change listeners.
    // Hearts 6 of 15 fill it to 0.4; a maximum of 0 shows it empty instead of dividing by zero.
    if (auto* s = heartProcess.Get())
        s->SetValueWithoutNotify(maxProcess > 0 ? static_cast<float>(hearts) / static_cast<float>(maxProcess)
                                                : 0);
}

void ScreenDate::StartAction() {
    SetShown(emojiIcon, false);
    // Only Init shows the list again, so one action is chosen per appearance.
    SetShown(listButton, false);
}

void ScreenDate::HandShakeButtonClick() {
    StartAction();
    if (auto* dm = DateManager::Existing()) dm->HandShake();
}

void ScreenDate::HugButtonClick() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<ScreenDate> self(this);
    // The choices are hidden inside the callback, so they stay available if the ad grants nothing.
    // The ref covers a screen that goes away while the ad runs.
    ads->ShowRewardedAds(AdPlacement::hugDate, [self] {
        auto* s = self.Get();
        if (!s) return;
        s->StartAction();
        if (auto* dm = DateManager::Existing()) dm->Hug();
    });
}

void ScreenDate::KissButtonClick() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<ScreenDate> self(this);
    ads->ShowRewardedAds(AdPlacement::kissDate, [self] {
        auto* s = self.Get();
        if (!s) return;
        s->StartAction();
        if (auto* dm = DateManager::Existing()) dm->Kiss();
    });
}

void ScreenDate::ClaimMoney(double value, engine::Transform*) {
    // HumanDate does not add the coins itself when this listener is registered, so the effect is
    // given the whole payout.
    if (auto* fx = moneyClaimFx.Get()) fx->ClaimMoney(value, nullptr, kClaimIcons, kClaimInterval);
    engine::Tween::DelayedCall(*this, 1.0f, [this] { UpdateHeart(); }).SetUnscaled();
}

void ScreenDate::ClaimGem(int value, engine::Transform*) {
    // At most one icon per gem and no more than kClaimIcons, whatever the payout.
    if (auto* fx = gemClaimFx.Get())
        fx->ClaimGem(value, nullptr, std::clamp(value, 0, kClaimIcons), kClaimInterval);
    engine::Tween::DelayedCall(*this, 1.0f, [this] { UpdateHeart(); }).SetUnscaled();
}

void ScreenDate::UpdateHeart() {
    auto* gm = Gm();
    engine::GameObject* h = heart.Get();
    if (!gm || !h) {
        CountHearts();
        return;
    }
    // The gain after clamping: a hug at 14 hearts shows "+1", and any action at a full meter shows
    // "+0".
    SetText(heartReward, "+" + std::to_string(gm->data.user.heartNum - oldProcess));
    if (auto* l = heartReward.Get()) l->GetGameObject().SetActive(true);
    h->SetActive(true);
    h->GetTransform().localScale = glm::vec3(0.0f);
    // Ends earlier tweens on the heart and on the meter's target, which would otherwise pull
    // against the ones started from here on.
    engine::Tween::KillTweensOf(h->GetTransform());
    if (auto* t = heartRewardTrans.Get()) engine::Tween::KillTweensOf(t->GetTransform());
    engine::Tween::Scale(h->GetTransform(), 1.0f, 0.5f).SetUnscaled().OnComplete([this] { FlyHeart(); });
}

void ScreenDate::FlyHeart() {
    engine::GameObject* h = heart.Get();
    engine::GameObject* to = heartRewardTrans.Get();
    if (!h || !to) {
        BumpMeter();
        return;
    }
    // The target position is read once, when the flight is set up. With the delay the heart lands
    // 0.8 s after it has finished growing.
    engine::Tween::Move(h->GetTransform(), to->GetTransform().GetPosition(), 0.5f)
        .SetDelay(0.3f)
        .OnComplete([this] { BumpMeter(); });
}

void ScreenDate::BumpMeter() {
    if (auto* h = heart.Get()) {
        h->SetActive(false);
        // The flight moved the heart itself. Init records its position afresh on the next
        // appearance, so it has to be back at its origin by then.
        h->GetTransform().SetPosition(originHeartPos);
    }
    engine::GameObject* to = heartRewardTrans.Get();
    if (!to) {
        CountHearts();
        return;
    }
    engine::Ref<engine::GameObject> target(to);
    // Swells to 1.15 and shrinks back to 1, 0.1 s each way; the count starts only after the second
    // half. The target is held by ref because it may be gone between the two.
    engine::Tween::Scale(to->GetTransform(), 1.15f, 0.1f).SetUnscaled().OnComplete([this, target] {
        if (auto* t = target.Get())
            engine::Tween::Scale(t->GetTransform(), 1.0f, 0.1f).SetUnscaled().OnComplete([this] {
                CountHearts();
            });
    });
}

void ScreenDate::CountHearts() {
    auto* gm = Gm();
    // Without a game manager the count ends where it began, so the display stays as it is and the
    // date still moves on to LeaveDate.
    const int to = gm ? gm->data.user.heartNum : oldProcess;
    engine::Ref<ScreenDate> self(this);
    engine::Tween::Value(oldProcess, to, 0.75f,
                         [self](int v) {
                             if (auto* s = self.Get()) {
                                 // Updated with every step, so a count started anew would go on
                                 // from the number on display.
                                 s->oldProcess = v;
                                 s->ShowProcess(v);
                             }
                         })
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetId(static_cast<const void*>(this))
        .OnComplete([self] {
            if (auto* s = self.Get()) s->LeaveDate();
        });
}

void ScreenDate::LeaveDate() {
    auto* gm = Gm();
    if (auto* pn = PushNotificationManager::Instance()) {
        // The reminder is set only if permission was requested on an earlier occasion; otherwise
        // the request is made now and no reminder is set here.
        if (gm && gm->data.setting.requestedPn)
            pn->SetupReminder(PushNotificationType::LongTimeNoDate);
        else
            pn->StartRequest();
    }
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::exitDate, true);
    // The two seconds start when the ad call returns. The play screen is opened from the load's
    // callback, not alongside the request.
    engine::Tween::DelayedCall(*this, 2.0f, [] {
        if (auto* loading = LoadingManager::Instance())
            loading->LoadScene(SceneIndex::Gameplay, [] { PlayScreen::Show(); });
    });
}

void ScreenDate::RegisterEvent() {
    if (auto* evm = Evm()) {
        // Being registered also decides who credits the reward: HumanDate dispatches when these
        // events have a listener and pays directly when they have none.
        evm->OnClaimMoney.Add(this, &ScreenDate::ClaimMoney);
        evm->OnClaimGem.Add(this, &ScreenDate::ClaimGem);
    }
    if (auto* b = handShakeButton.Get())
        b->onClick.AddListener<ScreenDate>(this, &ScreenDate::HandShakeButtonClick);
    if (auto* b = hugButton.Get()) b->onClick.AddListener<ScreenDate>(this, &ScreenDate::HugButtonClick);
    if (auto* b = kissButton.Get()) b->onClick.AddListener<ScreenDate>(this, &ScreenDate::KissButtonClick);
}

void ScreenDate::UnregisterEvent() {
    if (auto* evm = Evm()) {
        // Has to mirror RegisterEvent: a claim listener left behind would keep HumanDate from
        // crediting the reward directly.
        evm->OnClaimMoney.Remove(this, &ScreenDate::ClaimMoney);
        evm->OnClaimGem.Remove(this, &ScreenDate::ClaimGem);
    }
    if (auto* b = handShakeButton.Get())
        b->onClick.RemoveListener<ScreenDate>(this, &ScreenDate::HandShakeButtonClick);
    if (auto* b = hugButton.Get()) b->onClick.RemoveListener<ScreenDate>(this, &ScreenDate::HugButtonClick);
    if (auto* b = kissButton.Get()) b->onClick.RemoveListener<ScreenDate>(this, &ScreenDate::KissButtonClick);
}

}  // namespace game
