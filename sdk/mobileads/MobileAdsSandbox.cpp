#include "sdk/mobileads/MobileAdsSandbox.h"

#include "engine/core/Engine.h"

namespace sdk {
namespace {

const AdError kInfoError{2, "Consent information could not be updated (no network)"};
const AdError kNoFill{3, "No fill."};
const AdError kShowFailed{4, "The ad could not be presented."};
const AdError kNotLoaded{5, "The ad is not loaded."};

template <class Fn, class... Args>
void Call(const Fn& handler, Args&&... args) {
    auto copy = handler;
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

MobileAdsSdk& MobileAdsSdk::Of(engine::Engine& engine) {
    return engine.GetSystem<MobileAdsSandbox>();
}

MobileAdsSandbox& MobileAdsSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<MobileAdsSandbox&>(MobileAdsSdk::Of(engine));
}

MobileAdsSandbox::MobileAdsSandbox(engine::Engine& engine) : _engine(engine), _queue(engine) {}

void MobileAdsSandbox::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Input) _queue.Pump();
}

void MobileAdsSandbox::Record(const std::string& call, const std::string& detail) {
    _calls.Record(_engine.GetTime().time, "mobileads", call, detail);
    _engine.GetLog().Info("[sdk] mobileads " + call + (detail.empty() ? "" : " " + detail));
}

void MobileAdsSandbox::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    Record("SetRaiseAdEventsOnMainThread", onMainThread ? "on" : "off");
}

void MobileAdsSandbox::RequestConsentInfoUpdate(AdErrorCallback done) {
    Record("RequestConsentInfoUpdate");
    const bool fails = _consent == ConsentOutcome::Error;
    _queue.Schedule(0, [done = std::move(done), fails] {
        if (done) done(fails ? std::optional<AdError>(kInfoError) : std::nullopt);
    });
}

void MobileAdsSandbox::LoadAndShowConsentFormIfRequired(AdErrorCallback dismissed) {
    Record("LoadAndShowConsentFormIfRequired");
    const bool allow = _consent != ConsentOutcome::Deny;
    _queue.Schedule(0, [this, dismissed = std::move(dismissed), allow] {
        _canRequestAds = allow;
        if (dismissed) dismissed(std::nullopt);
    });
}

void MobileAdsSandbox::Initialize(std::function<void()> ready) {
    Record("Initialize");
    _queue.Schedule(0, [this, ready = std::move(ready)] {
        _initialized = true;
        if (ready) ready();
    });
}

void MobileAdsSandbox::LoadAppOpenAd(
    const std::string& unitId, std::function<void(std::optional<AppOpenAdHandle>, const AdError&)> done) {
    Record("LoadAppOpenAd", MaskIdentifier(unitId));
    const bool fills = _appOpen != AppOpenOutcome::NoFill;
    _queue.Schedule(_loadSeconds, [this, done = std::move(done), fills] {
        if (!fills) {
            if (done) done(std::nullopt, kNoFill);
            return;
        }
        const AppOpenAdHandle ad = _nextAd++;
        _loaded.insert(ad);
        if (done) done(ad, AdError{});
    });
}

void MobileAdsSandbox::ShowAppOpenAd(AppOpenAdHandle ad, AppOpenAdHandlers handlers) {
    Record("ShowAppOpenAd", std::to_string(ad));
    const AdError* error = nullptr;
    if (!_loaded.count(ad) || _showing != 0)
        error = &kNotLoaded;
    else if (_appOpen == AppOpenOutcome::Fail)
        error = &kShowFailed;
    _loaded.erase(ad);  // an ad is shown once
    if (error) {
        AdError e = *error;
        _queue.Schedule(0, [h = std::move(handlers), e] { Call(h.onFailedToShow, e); });
        return;
    }
    _showing = ad;
    _showingHandlers = std::move(handlers);
    const int64_t micros = _paidMicros;
    _queue.Schedule(0, [this, ad, micros] {
        if (_showing != ad) return;
        auto h = _showingHandlers;
        Call(h.onOpened);
        Call(h.onImpression);
        Call(h.onPaid, micros, std::string("USD"));
    });
    if (_adSeconds >= 0) _queue.Schedule(_adSeconds, [this, ad] { FinishShow(ad); });
}

void MobileAdsSandbox::CloseAppOpenAd() {
    if (_showing == 0) return;
    const AppOpenAdHandle ad = _showing;
    _queue.Schedule(0, [this, ad] { FinishShow(ad); });
}

void MobileAdsSandbox::FinishShow(AppOpenAdHandle ad) {
    if (_showing != ad) return;
    _showing = 0;
    auto h = std::move(_showingHandlers);
    _showingHandlers = {};
    Call(h.onClosed);
}

void MobileAdsSandbox::DestroyAppOpenAd(AppOpenAdHandle ad) {
    Record("DestroyAppOpenAd", std::to_string(ad));
    _loaded.erase(ad);
}

}  // namespace sdk
