// The one entry for every interstitial and rewarded ad: applies the ad gates, logs the ad events,
// keeps the one set of callbacks for the mediation controller to run and stamps the ad clock.
#pragma once

#include <functional>
#include <string>

#include "game/core/framework/Singleton.h"
#include "game/services/AdsNetwork.h"
#include "game/services/IMediationController.h"

namespace game {

class MediationManager;
class MobileAdsManager;

class AdManager : public Singleton<AdManager> {
public:
    using Action = std::function<void()>;
    static constexpr int NoticeSeconds = 2;

    AdsNetwork network = AdsNetwork::PrimaryMediation;
    engine::Ref<MediationManager> mediation;         // scene link
    engine::Ref<MobileAdsManager> mobileAdsManager;  // scene link
    Action onStartFullscreenAds;
    Action onFinishFullscreenAds;
    Action onGetRewardedAds;

    bool IsWatchingFullscreenAds() const { return _isWatchingFullscreenAds; }
    void SetWatchingFullscreenAds(bool watching) { _isWatchingFullscreenAds = watching; }

    void Init();
    bool ShowInterstitialAd(const std::string& placement, bool notif, Action onStart = {},
                            Action onFinish = {});
    bool ShowRewardedAds(const std::string& placement, Action onGetReward, Action onStart = {},
                         Action onFinish = {});

    void ShowBanner();
    void HideBanner();
    bool IsInterstitialAdReady();
    bool IsRewardAdReady();
    bool IsBannerAdReady();
    void RegisterCallback(Action onStartAds, Action onFinishAds, Action onGetReward);
    static std::string VerifyInterAdPlacement(const std::string& input);
    static std::string VerifyRewardAdPlacement(const std::string& input);

protected:
    void Awake() override;

private:
    IMediationController* Controller() const;
    void ShowInterstitialNow(const std::string& placement);
    static void InterEndStep();
    static void RewardEndStep();

    engine::Ref<engine::Component> _mediationController;
    bool _isWatchingFullscreenAds = false;
};

}  // namespace game
