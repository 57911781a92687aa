/*
 * Runs one boost through its cycle: a press leads to Boost(), which stamps the clock and applies
 * the effect, and the one-second tick compares that stamp with Duration() until the subclass says
 * the time has ended. Stamp(), First() and TutorialDone() return references into state the
 * subclass owns, so assigning to them changes that state directly. Each change of _running is
 * followed by Mirror(), which redraws the widgets.
 */
#include "game/hud/BoostButton.h"

#include <algorithm>

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"
#include "game/services/AdManager.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

// With a time of 300 and 120 seconds gone this gives 180; a stamp 60 seconds ahead of the clock
// gives 360. The result goes below zero once the time is over. Without a game manager the full
// time is returned.
int BoostButton::RemainOf(const engine::DateTime& stamp, int time) {
    auto* gm = GameManager::Existing();
    if (!gm) return time;
    int64_t elapsed = engine::DateTime::WholeSecondsBetween(gm->GetEngine().Clock().Now(), stamp);
    return static_cast<int>(time - std::clamp<int64_t>(elapsed, INT32_MIN / 2, INT32_MAX / 2));
}

void BoostButton::Start() {
    if (auto* parent = GetTransform().GetParent()) _originParent = engine::Ref<engine::GameObject>(parent);
    if (auto* l = time.Get()) l->SetText(Utils::ToTimeFormatCompact(ConfiguredSeconds()));
    UpdateState();
}

void BoostButton::OnEnable() {
    if (auto* b = button.Get()) b->onClick.AddListener(this, &BoostButton::ClickButton);
    // Nothing here drops the tick listener on disable, only OnDestroy does, so _listening keeps a
    // second enable from adding it again. A failed Add leaves the flag false and the next enable
    // retries.
    if (!_listening)
        if (auto* evm = Evm()) _listening = evm->OnEverySecondTick.Add(this, &BoostButton::UpdateState);
    Mirror();
}

void BoostButton::OnDestroy() {
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &BoostButton::ClickButton);
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnEverySecondTick.Remove(this, &BoostButton::UpdateState);
}

int BoostButton::Duration() {
    return First() ? FirstSeconds() : ConfiguredSeconds();
}

engine::DateTime BoostButton::EndsAt() const {
    auto* self = const_cast<BoostButton*>(this);
    return _running ? self->Stamp().AddSeconds(self->Duration()) : self->Stamp();
}

void BoostButton::ClickButton() {
    // A running boost ignores presses, so its stamp cannot be pushed forward. In the tutorial the
    // press is free: EndTutorial() starts the boost without an ad.
    if (_running || !Gm()) return;
    if (TutorialShowing()) {
        EndTutorial();
        return;
    }
    if (!GameManager::EnableAds()) {
        Boost();
        return;
    }
    // The ad's callback can come after the button is destroyed, so it holds a Ref and checks it
    // instead of capturing a bare pointer.
    engine::Ref<BoostButton> self(this);
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(Placement(), [self] {
            if (auto* b = self.Get()) b->Boost();
        });
}

void BoostButton::Boost() {
    auto* gm = Gm();
    if (!gm) return;
    _running = true;
    Stamp() = GetEngine().Clock().Now();
    Apply(true);
    Mirror();
}

void BoostButton::UpdateState() {
    if (!Gm()) return;
    if (!_running) {
        Mirror();
        return;
    }
    if (Ended(RemainOf(Stamp(), Duration()))) {
        _running = false;
        // First() is cleared at the end of the run, not at its start, because Duration() reads it
        // on every tick: cleared earlier, the running boost would switch from FirstSeconds() to
        // ConfiguredSeconds() midway.
        if (First() && TutorialDone()) {
            First() = false;
            Database::SaveData();
        }
        Apply(false);
    } else if (MultiplierDropped()) {
        Apply(true);
    }
    Mirror();
}

void BoostButton::Mirror() {
    if (!Gm()) return;
    SetActive(timeRunningBg, _running);
    SetActive(adsIcon, !_running && ShowsAdIcon());
    if (auto* b = button.Get()) b->interactable = !_running && (TutorialDone() || _tutorial);
    // The time left can already be negative before the next tick ends the boost, so it is held at
    // zero for display.
    if (auto* l = coolDownTime.Get())
        l->SetText(Utils::ToTimeFormatCompact(_running ? std::max(RemainOf(Stamp(), Duration()), 0)
                                                       : ConfiguredSeconds()));
}

bool BoostButton::TutorialShowing() const {
    auto* hand = handTurorial.Get();
    return hand && hand->ActiveSelf();
}

void BoostButton::ShowTutorial() {
    engine::GameObject* cover = turorial.Get();
    if (!cover) return;
    // Taken before the move below, or the cover itself would be remembered as the parent to return
    // to. This covers a tutorial shown before Start() has run.
    if (!_originParent.Get())
        if (auto* parent = GetTransform().GetParent())
            _originParent = engine::Ref<engine::GameObject>(parent);
    GetEngine().SetTimeScale(0);
    _tutorial = true;
    Mirror();
    SetActive(handTurorial, true);
    GetTransform().SetParent(cover);
    GetTransform().SetAsFirstSibling();
    cover->SetActive(true);
}

void BoostButton::EndTutorial() {
    SetActive(handTurorial, false);
    GetEngine().SetTimeScale(1);
    SetActive(turorial, false);
    if (auto* origin = _originParent.Get()) {
        GetTransform().SetParent(origin);
        GetTransform().SetAsLastSibling();
    }
    AnalyticManager::LogEvent(AnalyticEvent::TutorialDone, AnalyticParam::name, TutorialName());
    TutorialDone() = true;
    _tutorial = false;
    Boost();
    // Saved after Boost(), so the finished step and the new stamp go into the same save.
    Database::SaveData();
}

}  // namespace game
