#include "game/services/AppOpenAdManager.h"

#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVDebug.h"
#include "sdk/SdkCallLog.h"

namespace game {

AppOpenAdManager::Statics& AppOpenAdManager::Static() {
    return PerRun<Statics>();
}

bool AppOpenAdManager::IsFirstOpenAdPending() {
    const Statics& s = Static();
    return s.firstOpenAdRequestPending && !s.showedFirstOpenAd && s.shouldShowOpenAds;
}

sdk::MobileAdsSdk& AppOpenAdManager::Sdk() const {
    return sdk::MobileAdsSdk::Of(GetEngine());
}

void AppOpenAdManager::ExpectFirstOpenAd() {
    if (!Static().showedFirstOpenAd) Static().firstOpenAdRequestPending = true;
}

void AppOpenAdManager::FirstOpenSettled() {
    Static().showedFirstOpenAd = true;
    Static().firstOpenAdRequestPending = false;
}

void AppOpenAdManager::Init() {
    _listening = true;
}

void AppOpenAdManager::StartRequestAoa() {
    if (!GameManager::EnableAds()) {
        Static().firstOpenAdRequestPending = false;  // no request: nothing to wait for
        return;
    }
    const std::string& id = QVGameSetting::ForRun().aoaId;
    QVDebug::Log("Request AOA - Id: " + sdk::MaskIdentifier(id));
    engine::Ref<AppOpenAdManager> self(this);
    Sdk().LoadAppOpenAd(id, [self](std::optional<sdk::AppOpenAdHandle> ad, const sdk::AdError& error) {
        if (auto* m = self.Get()) m->OnLoaded(ad, error);
    });
}

engine::Routine AppOpenAdManager::RequestLater(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    StartRequestAoa();
}

void AppOpenAdManager::RetryAfter(float seconds) {
    StopCoroutine(_retry);
    _retry = StartCoroutine(RequestLater(seconds));
}

void AppOpenAdManager::OnLoaded(std::optional<sdk::AppOpenAdHandle> ad, const sdk::AdError& error) {
    Statics& s = Static();
    if (!ad) {
        QVDebug::LogWarning("Failed to load Aoa. (reason: " + error.message + ")");
        if (!s.showedFirstOpenAd && _firstOpenAdAttemp < FirstOpenQuickRetries) {
            ++_firstOpenAdAttemp;
            RetryAfter(FirstOpenRetrySeconds);
            return;
        }
        if (!s.showedFirstOpenAd) FirstOpenSettled();
        if (s.tryGetAoaTime > 0) RetryAfter(static_cast<float>(s.tryGetAoaTime));
        return;
    }
    if (_ad && *_ad != *ad && !_isShowingAoa) Sdk().DestroyAppOpenAd(*_ad);
    _ad = ad;
    _loadTime = GetEngine().Clock().UtcNow();
    if (!s.showedFirstOpenAd && s.shouldShowOpenAds) {
        ShowAoa();
        FirstOpenSettled();
    }
}

bool AppOpenAdManager::IsAdAvailable() const {
    if (!_ad) return false;
    const double hours = engine::DateTime::SecondsBetween(GetEngine().Clock().UtcNow(), _loadTime) / 3600.0;
    return hours < FreshHours;
}

bool AppOpenAdManager::ShowAoa() {
    if (!GameManager::EnableAds() || _isShowingAoa) return false;
    if (!IsAdAvailable()) {
        StartRequestAoa();
        return false;
    }
    engine::Ref<AppOpenAdManager> self(this);
    const sdk::AppOpenAdHandle shown = *_ad;
    // Drops the shown ad only: one loaded while it was on screen stays.
    auto dropShown = [self, shown] {
        auto* m = self.Get();
        if (!m) return;
        if (m->_ad == shown) m->_ad.reset();
        m->_isShowingAoa = false;
        m->StartRequestAoa();
    };
    sdk::AppOpenAdHandlers h;
    h.onOpened = [self] {
        QVDebug::Log("Displayed app open ad");
        if (auto* m = self.Get()) m->_isShowingAoa = true;
    };
    h.onClosed = [dropShown] {
        QVDebug::Log("Closed app open ad");
        dropShown();
    };
    h.onFailedToShow = [dropShown](const sdk::AdError& error) {
        QVDebug::LogWarning("Failed to present the ad (reason: " + error.message + ")");
        dropShown();
    };
    h.onImpression = [] { QVDebug::Log("Recorded ad impression"); };
    h.onPaid = [](int64_t micros, const std::string& currency) {
        QVDebug::Log("Received paid event. (currency: " + currency + ", value: " + std::to_string(micros));
        AnalyticManager::SendAppOpenRevenue(static_cast<double>(static_cast<float>(micros) / 1000000.0f));
    };
    // On screen from the show on, so a second request before the opened event shows nothing.
    _isShowingAoa = true;
    Sdk().ShowAppOpenAd(*_ad, std::move(h));
    return true;
}

void AppOpenAdManager::ShowOpenAppAd() {
    if (Static().shouldShowOpenAds) ShowAoa();
}

void AppOpenAdManager::ShowResumeAppAd() {
    if (Static().shouldShowResumeAds) ShowAoa();
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    Singleton<AppOpenAdManager>::OnApplicationPause(paused);
    if (!_listening) return;
    GetEngine().GetLog().Info(std::string("App State is ") + (paused ? "Background" : "Foreground"));
    // The background stamp, the save and the offline check on return are the game manager's, so they
    // run whatever consent allowed; only the resume ad depends on the SDK being started.
    if (!paused && Static().shouldShowResumeAds) ShowAoa();
}

}  // namespace game
