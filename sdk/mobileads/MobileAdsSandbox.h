// The mobile-ads stand-in: answers the consent service with the scripted outcome (a form the user
// allows or denies, or an information error), starts on the next frame, fills or fails app-open
// loads as scripted, keeps a shown app-open ad up for a few seconds (or until CloseAppOpenAd), and
// records every call with its game time, also in the engine log.
#pragma once

#include <set>
#include <string>

#include "engine/core/System.h"
#include "sdk/SdkCallLog.h"
#include "sdk/mobileads/MobileAdsSdk.h"
#include "sdk/sandbox/SandboxQueue.h"

namespace sdk {

enum class ConsentOutcome { Allow, Deny, Error };
enum class AppOpenOutcome { Ok, Fail, NoFill };

class MobileAdsSandbox : public MobileAdsSdk, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::MobileAds; }
    explicit MobileAdsSandbox(engine::Engine& engine);
    // The engine's mobile-ads SDK as its sandbox, for scripts and tests.
    static MobileAdsSandbox& Of(engine::Engine& engine);

    // MobileAdsSdk
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void RequestConsentInfoUpdate(AdErrorCallback done) override;
    void LoadAndShowConsentFormIfRequired(AdErrorCallback dismissed) override;
    bool CanRequestAds() const override { return _canRequestAds; }
    void Initialize(std::function<void()> ready) override;
    void LoadAppOpenAd(const std::string& unitId,
                       std::function<void(std::optional<AppOpenAdHandle>, const AdError&)> done) override;
    void ShowAppOpenAd(AppOpenAdHandle ad, AppOpenAdHandlers handlers) override;
    void DestroyAppOpenAd(AppOpenAdHandle ad) override;

    // Scripting.
    void SetConsentOutcome(ConsentOutcome outcome) { _consent = outcome; }
    void SetAppOpenOutcome(AppOpenOutcome outcome) { _appOpen = outcome; }
    void SetLoadSeconds(double seconds) { _loadSeconds = seconds; }
    // Seconds a shown app-open ad stays up; negative: until CloseAppOpenAd.
    void SetAdSeconds(double seconds) { _adSeconds = seconds; }
    // What a shown app-open ad reports as paid, in millionths of the currency unit.
    void SetPaidMicros(int64_t micros) { _paidMicros = micros; }

    bool IsInitialized() const { return _initialized; }
    bool IsShowingAppOpenAd() const { return _showing != 0; }
    void CloseAppOpenAd();
    const SdkCallLog& Calls() const { return _calls; }

    void OnPhase(engine::FramePhase phase) override;

private:
    void Record(const std::string& call, const std::string& detail = {});
    void FinishShow(AppOpenAdHandle ad);

    engine::Engine& _engine;
    SandboxQueue _queue;
    SdkCallLog _calls;
    ConsentOutcome _consent = ConsentOutcome::Allow;
    AppOpenOutcome _appOpen = AppOpenOutcome::Ok;
    double _loadSeconds = 0.5;
    double _adSeconds = 2.0;
    int64_t _paidMicros = 2000;
    bool _canRequestAds = false;
    bool _initialized = false;
    std::set<AppOpenAdHandle> _loaded;
    AppOpenAdHandle _nextAd = 1;
    AppOpenAdHandle _showing = 0;
    AppOpenAdHandlers _showingHandlers;
};

}  // namespace sdk
