#include "game/services/GameServices.h"

#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/analytics/UserProperties.h"
#include "game/core/framework/PerRun.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "sdk/attribution/AttributionSdk.h"

namespace game {
namespace {

// 1 for the first of January.
int DayOfYear(const engine::DateTime& t) {
    auto jan1 = engine::DateTime::FromCivil({t.Year(), 1, 1, 0, 0, 0, 0}, t.Kind());
    return static_cast<int>(engine::DateTime::WholeSecondsBetween(t.Date(), jan1) / 86400) + 1;
}

}  // namespace

GameServices::Statics& GameServices::Static() {
    return PerRun<Statics>();
}

bool GameServices::AnalyticsReady() {
    const Statics& s = Static();
    return s.analyticsInited && s.analyticsApp != nullptr;
}

void GameServices::Init() {
    auto& analytics = sdk::AnalyticsSdk::Of(GetEngine());
    analytics.SetTokenRegistrationOnInitEnabled(true);
    // The door answers through the engine's main-thread queue, so the set-up below writes its
    // fields on the main thread.
    analytics.CheckAndFixDependencies([](sdk::DependencyStatus status) { SetupAnalytics(status); });
    InitAttribution();
}

void GameServices::InitAttribution() {
    sdk::AttributionConfig config;
    config.appToken = QVGameSetting::ForRun().attributionAppToken;
    sdk::AttributionSdk::Of(GetEngine()).Start(config);
}

void GameServices::SetupAnalytics(sdk::DependencyStatus status) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    if (status != sdk::DependencyStatus::Available) {
        e->GetLog().Error(std::string("Could not resolve all analytics dependencies: ") +
                          sdk::DependencyStatusName(status));
        return;
    }
    Statics& s = Static();
    s.analyticsApp = &sdk::AnalyticsSdk::Of(*e);
    s.analyticsInited = true;
    AnalyticManager::SetReadyAnalytics(s.analyticsApp);
    if (auto* remote = RemoteConfigManager::Existing()) remote->StartAsync();
    AnalyticManager::SetUserProperties(UserProperties::lastTimeLogin,
                                       std::to_string(DayOfYear(e->Clock().Now())));
    AnalyticManager::SetUserProperties(UserProperties::gameVersion, QVGameSetting::ForRun().gameVersion);
    s.analyticsApp->SetSessionTimeout(AnalyticsSessionTimeoutSeconds);
    s.analyticsApp->SubscribeMessaging([](const std::string& token) { Static().messagingToken = token; },
                                       [](const std::string&) {});
    QuorvaneSdk::AnalyticsRevenueAds::Init();
}

}  // namespace game
