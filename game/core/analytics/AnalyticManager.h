// The one door to analytics and to the attribution SDK's ad-revenue records. Events and user
// properties carry the game-setting prefix and are dropped until the services hand over a ready
// analytics app; revenue records go out whether or not it is.
#pragma once

#include <string>
#include <vector>

#include "game/core/framework/Singleton.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {

class AnalyticManager : public Singleton<AnalyticManager> {
public:
    // prefix + "_" + name, e.g. qvRehearsal_Wave_Start.
    static std::string GetCorrectEventName(const std::string& name);

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);
    static void LogEvent(const std::string& eventName,
                         const std::vector<sdk::AnalyticsParameter>& parameters);
    static void SetUserProperties(const std::string& name, const std::string& value);

    // The analytics app events go to once its start-up check succeeded; nothing before (per run).
    static void SetReadyAnalytics(sdk::AnalyticsSdk* analytics);
    static sdk::AnalyticsSdk* ReadyAnalytics();

    static void SendImpressionRevenue(const sdk::ImpressionData& impression);
    static void SendAppOpenRevenue(double revenue);
};

}  // namespace game
