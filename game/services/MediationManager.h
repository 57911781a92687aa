// Drives the ad-mediation SDK for the ad facade: keeps one interstitial, one rewarded ad and a bottom
// banner loaded, retries failed loads, shows ads by placement, runs the facade's callbacks at the
// start, reward and end of a full-screen ad and forwards impression revenue.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/core/framework/Singleton.h"
#include "game/services/IMediationController.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {

class MediationManager : public Singleton<MediationManager>, public IMediationController {
public:
    static constexpr int RetryLoadAdsInterval =
        1;  // seconds before a failed interstitial or banner load again

    void Init() override;
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(const std::string& placement) override;
    bool IsBannerAdLoaded() override { return _isBannerLoaded; }
    void ShowBanner() override;
    void HideBanner() override;

    void LoadRewardAds();
    void LoadInterAds();
    void LoadBanner();

    void OnApplicationPause(bool paused) override;

private:
    sdk::MediationSdk& Sdk() const;
    void OnSdkInitialized();
    void InterRetry();
    void RewardedRetry();
    void BannerRetry();
    void OnImpression(const sdk::ImpressionData* data);
    engine::Routine Delayed(void (MediationManager::*load)());

    std::string _appKey;
    bool _isBannerLoaded = false;
    engine::RoutineHandle _pendingInterLoad;
    engine::RoutineHandle _pendingBannerLoad;
};

}  // namespace game
