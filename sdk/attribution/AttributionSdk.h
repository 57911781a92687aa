// The attribution SDK as the game calls it: start with a configuration, then ad-revenue records.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace sdk {

struct AttributionConfig {
    std::string appToken;  // a deployment identifier: never logged in full
    bool production = true;
    bool sendInBackground = true;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::string logLevel = "info";
    std::string defaultTracker;  // none
    bool costDataInAttribution = false;
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool adServicesInfoReading = true;
    bool advertisingIdReading = true;
    bool childDirected = false;
    bool kidsApp = false;
    bool linkMe = false;
};

struct AdRevenue {
    std::string source;  // one of the AttributionSdk sources
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

class AttributionSdk {
public:
    // Where an ad-revenue record comes from.
    static constexpr const char* SourceMediation = "mediation_sdk";
    static constexpr const char* SourceMobileAds = "mobile_ads_sdk";

    virtual ~AttributionSdk() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;

    // The implementation of this build: the sandbox.
    static AttributionSdk& Of(engine::Engine& engine);
};

}  // namespace sdk
