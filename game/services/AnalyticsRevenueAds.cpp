#include "game/services/AnalyticsRevenueAds.h"

#include "engine/core/Engine.h"
#include "game/core/framework/PerRun.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace game::QuorvaneSdk {

AnalyticsRevenueAds::Statics& AnalyticsRevenueAds::Static() {
    return PerRun<Statics>();
}

void AnalyticsRevenueAds::Init() {
    auto* e = engine::Engine::Current();
    if (!e) return;
    sdk::AnalyticsSdk::Of(*e).GetAnalyticsInstanceId([](bool ok, const std::string& id) {
        if (ok) {
            Static().analyticsInstanceId = id;
        } else if (auto* eng = engine::Engine::Current()) {
            eng->GetLog().Info("Get ID Analystic fail");
        }
    });
}

void AnalyticsRevenueAds::SendEvent(const sdk::ImpressionData& impression) {
    SendEventRealtime(impression);
}

void AnalyticsRevenueAds::SendEventRealtime(const sdk::ImpressionData& impression) {
    auto* e = engine::Engine::Current();
    if (!e) return;
    sdk::AnalyticsSdk::Of(*e).LogEvent(EventName, {{"ad_platform", std::string(PlatformName)},
                                                   {"ad_source", impression.adNetwork},
                                                   {"ad_unit_name", impression.adUnit},
                                                   {"currency", std::string("USD")},
                                                   {"value", impression.revenue.value_or(0)},
                                                   {"placement", impression.placement},
                                                   {"country_code", impression.country},
                                                   {"ad_format", impression.instanceName}});
}

}  // namespace game::QuorvaneSdk
