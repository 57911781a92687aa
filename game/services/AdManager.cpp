#include "game/services/AdManager.h"

#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/services/MediationManager.h"
#include "game/services/PopupInterAdsNotif.h"
#include "game/services/Toast.h"

namespace game {

void AdManager::Awake() {
    Singleton<AdManager>::Awake();
    if (network == AdsNetwork::PrimaryMediation)
        _mediationController = engine::Ref<engine::Component>(mediation.Get());
}

IMediationController* AdManager::Controller() const {
    return dynamic_cast<IMediationController*>(_mediationController.Get());
}

void AdManager::Init() {
    if (auto* c = Controller()) c->Init();
}

void AdManager::InterEndStep() {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    gm->data.user.lastShowAds = gm->GetEngine().Clock().Now();
    gm->interShowing = false;
    gm->Save();
}

void AdManager::RewardEndStep() {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    gm->data.user.lastShowAds = gm->GetEngine().Clock().Now();
    gm->Save();
}

bool AdManager::ShowInterstitialAd(const std::string& placement, bool notif, Action onStart,
                                   Action onFinish) {
    if (!GameManager::EnableAds() || !GameManager::InterCountdownFinished()) return false;
    IMediationController* controller = Controller();
    if (!controller || !controller->IsInterstitialLoaded()) {
        AnalyticManager::LogEvent("monetize_novideo_inter");
        return false;
    }
    onStartFullscreenAds = std::move(onStart);
    onFinishFullscreenAds = [onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
        InterEndStep();
    };
    onGetRewardedAds = nullptr;
    if (notif) {
        engine::Ref<AdManager> self(this);
        if (PopupInterAdsNotif::Show(
                [self, placement] {
                    if (auto* a = self.Get()) a->ShowInterstitialNow(placement);
                },
                NoticeSeconds))
            return true;
    }
    ShowInterstitialNow(placement);
    return true;
}

void AdManager::ShowInterstitialNow(const std::string& placement) {
    if (auto* c = Controller()) {
        c->OnStartWatchFullscreenAds();
        c->ShowInterstitial(placement);
    }
}

bool AdManager::ShowRewardedAds(const std::string& placement, Action onGetReward, Action onStart,
                                Action onFinish) {
    if (!GameManager::EnableRewardAds()) {
        if (onGetReward) onGetReward();
        return false;
    }
    AnalyticManager::LogEvent(AnalyticEvent::RewardClick, AnalyticParam::name, placement);
    IMediationController* controller = Controller();
    if (controller && controller->IsRewardedAdLoaded()) {
        onStartFullscreenAds = std::move(onStart);
        onFinishFullscreenAds = [onFinish = std::move(onFinish)] {
            if (onFinish) onFinish();
            RewardEndStep();
        };
        onGetRewardedAds = std::move(onGetReward);
        controller->OnStartWatchFullscreenAds();
        controller->ShowRewardedAd(placement);
        if (auto* gm = GameManager::Existing())
            gm->data.user.lastShowAds = GetEngine().Clock().Now();  // saved at the end
        return true;
    }
    if (GameManager::NetworkAvailable())
        Toast::Show("No reward video available! Try again later.", 3);
    else
        Toast::ShowNoInternet();
    AnalyticManager::LogEvent("monetize_novideo_rewarded");
    return false;
}

void AdManager::ShowBanner() {
    IMediationController* controller = Controller();
    if (GameManager::EnableAds() && controller && controller->IsBannerAdLoaded())
        controller->ShowBanner();
    else if (!GameManager::NetworkAvailable())
        Toast::ShowNoInternet();
}

void AdManager::HideBanner() {
    if (auto* c = Controller()) c->HideBanner();
}

bool AdManager::IsInterstitialAdReady() {
    auto* c = Controller();
    return c && c->IsInterstitialLoaded();
}

bool AdManager::IsRewardAdReady() {
    auto* c = Controller();
    return c && c->IsRewardedAdLoaded();
}

bool AdManager::IsBannerAdReady() {
    auto* c = Controller();
    return c && c->IsBannerAdLoaded();
}

void AdManager::RegisterCallback(Action onStartAds, Action onFinishAds, Action onGetReward) {
    onStartFullscreenAds = std::move(onStartAds);
    onFinishFullscreenAds = std::move(onFinishAds);
    onGetRewardedAds = std::move(onGetReward);
}

std::string AdManager::VerifyInterAdPlacement(const std::string& input) {
    return input.rfind("Inter_", 0) == 0 ? input : "Inter_" + input;
}

std::string AdManager::VerifyRewardAdPlacement(const std::string& input) {
    return input.rfind("Reward_", 0) == 0 ? input : "Reward_" + input;
}

}  // namespace game
