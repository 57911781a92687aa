#include "game/services/MobileAdsManager.h"

#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVDebug.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {

MobileAdsManager::Statics& MobileAdsManager::Static() {
    return PerRun<Statics>();
}

sdk::MobileAdsSdk& MobileAdsManager::Sdk() const {
    return sdk::MobileAdsSdk::Of(GetEngine());
}

void MobileAdsManager::Init(std::function<void()> onInitSdk) {
    _onInitSdk = std::move(onInitSdk);
    Sdk().SetRaiseAdEventsOnMainThread(true);
    engine::Ref<MobileAdsManager> self(this);
    Sdk().RequestConsentInfoUpdate([self](const std::optional<sdk::AdError>& error) {
        if (auto* m = self.Get()) m->OnConsentInfoUpdated(error);
    });
}

void MobileAdsManager::OnConsentInfoUpdated(const std::optional<sdk::AdError>& error) {
    if (error) {
        QVDebug::LogError(error->message);
        StartSdk();
        return;
    }
    if (!Static().enableGdpr) {
        StartSdk();
        return;
    }
    engine::Ref<MobileAdsManager> self(this);
    Sdk().LoadAndShowConsentFormIfRequired([self](const std::optional<sdk::AdError>& formError) {
        if (auto* m = self.Get()) m->OnConsentFormDismissed(formError);
    });
}

void MobileAdsManager::OnConsentFormDismissed(const std::optional<sdk::AdError>& error) {
    if (error) {
        QVDebug::LogError(error->message);
        StartSdk();
        return;
    }
    const bool allowed = Sdk().CanRequestAds();
    TellMediation(allowed);
    if (allowed) {
        StartSdk();
        return;
    }
    // Refused: the mobile-ads SDK and its app-open ads stay off; the game still starts.
    Done();
}

void MobileAdsManager::TellMediation(std::optional<bool> consent) {
    if (consent) sdk::MediationSdk::Of(GetEngine()).SetConsent(*consent);
}

void MobileAdsManager::StartSdk() {
    AppOpenAdManager* aoa = aoaManager.Get();
    // The first load may wait for the first-open ad from here on: its request follows the SDK start.
    if (aoa) aoa->ExpectFirstOpenAd();
    engine::Ref<AppOpenAdManager> aoaRef(aoa);
    Sdk().Initialize([aoaRef] {
        if (auto* a = aoaRef.Get()) a->StartRequestAoa();
    });
    if (aoa) aoa->Init();
    Done();
}

void MobileAdsManager::Done() {
    auto done = std::move(_onInitSdk);
    _onInitSdk = nullptr;
    if (done) done();
}

}  // namespace game
