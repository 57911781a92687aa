#include "game/core/analytics/AnalyticManager.h"

#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVGameSetting.h"
#include "sdk/attribution/AttributionSdk.h"

namespace game {
namespace {

struct AnalyticsApp {
    sdk::AnalyticsSdk* ready = nullptr;
};

}  // namespace

void AnalyticManager::SetReadyAnalytics(sdk::AnalyticsSdk* analytics) {
    PerRun<AnalyticsApp>().ready = analytics;
}

sdk::AnalyticsSdk* AnalyticManager::ReadyAnalytics() {
    return PerRun<AnalyticsApp>().ready;
}

std::string AnalyticManager::GetCorrectEventName(const std::string& name) {
    return QVGameSetting::ForRun().analyticsEventPrefix + "_" + name;
}

void AnalyticManager::LogEvent(const std::string& eventName) {
    LogEvent(eventName, std::vector<sdk::AnalyticsParameter>{});
}

void AnalyticManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
    LogEvent(eventName, std::vector<sdk::AnalyticsParameter>{{paramName, paramValue}});
}

void AnalyticManager::LogEvent(const std::string& eventName,
                               const std::vector<sdk::AnalyticsParameter>& parameters) {
    if (auto* analytics = ReadyAnalytics()) analytics->LogEvent(GetCorrectEventName(eventName), parameters);
}

void AnalyticManager::SetUserProperties(const std::string& name, const std::string& value) {
    if (auto* analytics = ReadyAnalytics()) analytics->SetUserProperty(GetCorrectEventName(name), value);
}

void AnalyticManager::SendImpressionRevenue(const sdk::ImpressionData& impression) {
    auto* e = engine::Engine::Current();
    if (!e) return;
    sdk::AdRevenue record{sdk::AttributionSdk::SourceMediation,
                          impression.revenue.value_or(0),
                          "USD",
                          impression.adNetwork,
                          impression.adUnit,
                          impression.placement};
    sdk::AttributionSdk::Of(*e).TrackAdRevenue(record);
}

void AnalyticManager::SendAppOpenRevenue(double revenue) {
    auto* e = engine::Engine::Current();
    if (!e) return;
    sdk::AdRevenue record{sdk::AttributionSdk::SourceMobileAds, revenue, "USD", "appopenads", "", ""};
    sdk::AttributionSdk::Of(*e).TrackAdRevenue(record);
}

}  // namespace game
