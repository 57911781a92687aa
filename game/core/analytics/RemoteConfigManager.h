// Remote configuration: the ad and cooldown values that the server may override. Registers their
// defaults, fetches and activates the server's values and reads them back into its fields; values
// that belong to the layers above the core are handed to the readers those layers register.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/framework/Singleton.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace game {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    float minValueRevenue = 0.1f;
    int configMaxDaySendRevenue = 1;
    bool shouldShowAds = true;
    float interCooldown = 60;   // seconds between interstitials
    float afkCooldown = 30;     // idle seconds before the idle interstitial
    float cappingPowerup = 90;  // seconds between power-up interstitials
    bool isReady = false;

    // The defaults of the keys read by the layers above (app-open and consent switches).
    static constexpr bool DefaultGdpr = true;
    static constexpr bool DefaultAppOpenAds = true;
    static constexpr bool DefaultAppResumeAds = true;
    static constexpr int DefaultTryGetAoaTime = -1;

    using Reader = std::function<void(const sdk::RemoteConfigValue&)>;
    // For this run: `reader` gets the key's value at every read-back (a later reader of a key
    // replaces the earlier one).
    static void ReadInto(const std::string& key, Reader reader);

    // The defaults as they are registered, in the service's order.
    std::vector<sdk::RemoteDefault> Defaults() const;

    // Registers the defaults, then fetches and reads back on the next frame.
    void StartAsync();

private:
    engine::Routine FetchNextFrame();
    void Fetch();
    void ReadBack();
    sdk::AnalyticsSdk& Sdk() const;

    bool _fetcheCompleted = false;
};

}  // namespace game
