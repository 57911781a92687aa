#include "game/services/ServiceFeatures.h"

#include "game/core/GameManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/services/AdManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameServices.h"
#include "game/services/MobileAdsManager.h"
#include "game/services/PushNotificationManager.h"

namespace game {

void RegisterServiceFeatures() {
    GameManagerFeatures& features = GameManager::Features();
    features.afterLoad = [](GameManager&) {
        if (auto* pn = PushNotificationManager::Instance()) pn->OnGameLoaded();
    };
    features.startServices = [] {
        if (auto* services = GameServices::Instance()) services->Init();
    };
    features.consentStep = [](std::function<void()> done) {
        if (auto* ads = AdManager::Instance())
            if (auto* mobileAds = ads->mobileAdsManager.Get()) mobileAds->Init(std::move(done));
    };
    features.startAds = [] {
        if (auto* ads = AdManager::Instance()) ads->Init();
    };
    RemoteConfigManager::ReadInto("AppOpenAds", [](const sdk::RemoteConfigValue& v) {
        AppOpenAdManager::Static().shouldShowOpenAds = v.AsBool();
    });
    RemoteConfigManager::ReadInto("AppResumeAds", [](const sdk::RemoteConfigValue& v) {
        AppOpenAdManager::Static().shouldShowResumeAds = v.AsBool();
    });
    RemoteConfigManager::ReadInto("TryGetAOATime", [](const sdk::RemoteConfigValue& v) {
        AppOpenAdManager::Static().tryGetAoaTime = engine::ClampToInt(v.AsLong());
    });
    RemoteConfigManager::ReadInto(
        "GDPR", [](const sdk::RemoteConfigValue& v) { MobileAdsManager::Static().enableGdpr = v.AsBool(); });
    LoadingManager::HoldFirstLoadWhile(
        [] { return AppOpenAdManager::IsFirstOpenAdPending() && GameManager::EnableAds(); });

    PushNotificationManager::RegisterReminder(
        PushNotificationType::RemindComeback,
        {"You have received a surprise gift. Claim it now!", []() -> std::optional<int> {
             auto* cfg = ConfigManager::Instance();
             return (cfg ? cfg->gameCfg.maxOfflineRemindMinute : 720) * 60 + 1800;
         }});
    PushNotificationManager::RegisterReminder(
        PushNotificationType::LongTimeNoDate,
        {"It's been a while since you've been on a date. Let's go back", []() -> std::optional<int> {
             auto* gm = GameManager::Existing();
             if (!gm || gm->data.user.lastDateNPC.IsMinValue()) return std::nullopt;
             return 86400;
         }});
}

}  // namespace game
