// Turns each paid ad impression into one analytics event carrying the revenue, sent at once and
// without the game-setting prefix and whether or not analytics is ready yet.
#pragma once

#include <string>

#include "sdk/mediation/MediationSdk.h"

namespace game::QuorvaneSdk {

class AnalyticsRevenueAds {
public:
    static constexpr const char* PlatformName = "QvMediation";
    static constexpr const char* EventName = "ad_impression_qvm";

    struct Statics {
        std::string analyticsInstanceId;
    };
    static Statics& Static();

    // Fetches the analytics app-instance id.
    static void Init();
    static void SendEvent(const sdk::ImpressionData& impression);
    static void SendEventRealtime(const sdk::ImpressionData& impression);
};

}  // namespace game::QuorvaneSdk
