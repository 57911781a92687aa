#include "game/services/MediationManager.h"

#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "sdk/SdkCallLog.h"

namespace game {
namespace {

void Log(const std::string& line) {
    if (auto* e = engine::Engine::Current()) e->GetLog().Info(line);
}

// Runs a stored callback from a copy, so a callback that stores new ones does not pull itself away.
void Run(const std::function<void()>& action) {
    auto copy = action;
    if (copy) copy();
}

}  // namespace

sdk::MediationSdk& MediationManager::Sdk() const {
    return sdk::MediationSdk::Of(GetEngine());
}

void MediationManager::Init() {
    engine::Ref<MediationManager> self(this);
    auto on = [self](void (MediationManager::*method)()) {
        return [self, method] {
            if (auto* m = self.Get()) (m->*method)();
        };
    };
    auto onError = [self](void (MediationManager::*method)()) {
        return [self, method](const sdk::MediationError&) {
            if (auto* m = self.Get()) (m->*method)();
        };
    };
    auto& sdk = Sdk();
    sdk::MediationHandlers h;
    h.onInitialized = on(&MediationManager::OnSdkInitialized);
    sdk.ShouldTrackNetworkState(true);

    h.onRewardedAvailable = [] { Log("Reward Ad Ready!"); };
    h.onRewardedUnavailable = on(&MediationManager::RewardedRetry);
    h.onRewardedEarned = [self](const std::string&) {
        if (auto* ads = AdManager::Existing()) Run(ads->onGetRewardedAds);
        if (auto* m = self.Get()) m->RewardedRetry();
    };
    h.onRewardedShowFailed = [self](const sdk::MediationError&) {
        if (auto* m = self.Get()) {
            m->RewardedRetry();
            m->OnFinishWatchFullscreenAds();
        }
    };
    h.onRewardedClosed = [self] {
        if (auto* m = self.Get()) {
            m->RewardedRetry();
            m->OnFinishWatchFullscreenAds();
        }
    };

    h.onInterstitialReady = [self] {
        if (auto* m = self.Get()) {
            m->StopCoroutine(m->_pendingInterLoad);
            m->_pendingInterLoad = {};
        }
        Log("Inter Ad Ready!");
    };
    h.onInterstitialLoadFailed = onError(&MediationManager::InterRetry);
    auto interEnded = [self] {
        if (auto* m = self.Get()) {
            m->InterRetry();
            m->OnFinishWatchFullscreenAds();
        }
    };
    h.onInterstitialShowFailed = [interEnded](const sdk::MediationError&) { interEnded(); };
    h.onInterstitialClosed = interEnded;

    h.onBannerLoaded = [self] {
        if (auto* m = self.Get()) {
            m->_isBannerLoaded = true;
            Log("Banner Ad Ready!");
            m->ShowBanner();
        }
    };
    h.onBannerLoadFailed = [self](const sdk::MediationError&) {
        if (auto* m = self.Get()) {
            m->_isBannerLoaded = false;
            m->BannerRetry();
        }
    };
    h.onImpressionData = [self](const sdk::ImpressionData* data) {
        if (auto* m = self.Get()) m->OnImpression(data);
    };
    sdk.SetHandlers(std::move(h));

    _appKey = QVGameSetting::ForRun().androidAppKey;
    sdk.Init(_appKey);
}

void MediationManager::OnSdkInitialized() {
    // The key is a deployment identifier: only its last characters go to the log.
    Log("Mediation SDK initialised, app key " + sdk::MaskIdentifier(_appKey));
    Sdk().ValidateIntegration();
    LoadRewardAds();
    LoadInterAds();
    LoadBanner();
}

void MediationManager::OnStartWatchFullscreenAds() {
    auto* ads = AdManager::Existing();
    if (ads) {
        ads->SetWatchingFullscreenAds(true);
        Run(ads->onStartFullscreenAds);
    }
    Log("Start watching a full-screen ad");
}

void MediationManager::OnFinishWatchFullscreenAds() {
    if (auto* ads = AdManager::Existing()) {
        ads->SetWatchingFullscreenAds(false);
        Run(ads->onFinishFullscreenAds);
    }
    ShowBanner();
}

bool MediationManager::IsInterstitialLoaded() {
    return Sdk().IsInterstitialReady();
}

void MediationManager::ShowInterstitial(const std::string& placement) {
    if (Sdk().IsInterstitialReady()) {
        Sdk().ShowInterstitial(placement);
        return;
    }
    // Gone since it was checked (it may have expired during the notice): end as a failed show does.
    InterRetry();
    OnFinishWatchFullscreenAds();
}

bool MediationManager::IsRewardedAdLoaded() {
    return Sdk().IsRewardedVideoAvailable();
}

void MediationManager::ShowRewardedAd(const std::string& placement) {
    if (Sdk().IsRewardedVideoAvailable()) {
        Sdk().ShowRewardedVideo(placement);
        return;
    }
    RewardedRetry();
    OnFinishWatchFullscreenAds();
}

void MediationManager::ShowBanner() {
    if (GameManager::EnableAds() && _isBannerLoaded)
        Sdk().DisplayBanner();
    else
        BannerRetry();
}

void MediationManager::HideBanner() {
    Sdk().HideBanner();
}

void MediationManager::LoadRewardAds() {
    Sdk().LoadRewardedVideo();
}

void MediationManager::LoadInterAds() {
    Sdk().LoadInterstitial();
}

void MediationManager::LoadBanner() {
    if (!GameManager::EnableAds()) return;
    Sdk().LoadBanner(sdk::BannerSize::Adaptive, sdk::BannerPosition::Bottom);
    Log("Start load Banner Ad...");
}

engine::Routine MediationManager::Delayed(void (MediationManager::*load)()) {
    co_await engine::WaitForSeconds{static_cast<float>(RetryLoadAdsInterval)};
    (this->*load)();
}

void MediationManager::InterRetry() {
    StopCoroutine(_pendingInterLoad);
    _pendingInterLoad = {};
    if (Sdk().IsInterstitialReady()) return;
    Log("Inter Load Ad Failed. Trying again...");
    _pendingInterLoad = StartCoroutine(Delayed(&MediationManager::LoadInterAds));
}

void MediationManager::RewardedRetry() {
    if (!Sdk().IsRewardedVideoAvailable()) LoadRewardAds();
}

void MediationManager::BannerRetry() {
    StopCoroutine(_pendingBannerLoad);
    _pendingBannerLoad = {};
    if (_isBannerLoaded) return;
    Log("Banner Ad Load Failed. Try again after " + std::to_string(RetryLoadAdsInterval) + "s");
    _pendingBannerLoad = StartCoroutine(Delayed(&MediationManager::LoadBanner));
}

void MediationManager::OnImpression(const sdk::ImpressionData* data) {
    if (!data || data->adNetwork.empty() || !data->revenue) return;
    QuorvaneSdk::AnalyticsRevenueAds::SendEvent(*data);
    AnalyticManager::SendImpressionRevenue(*data);
}

void MediationManager::OnApplicationPause(bool paused) {
    Sdk().OnApplicationPause(paused);
}

}  // namespace game
