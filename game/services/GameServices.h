// Starts the services on the game manager's first frame: the messaging token registration, the
// analytics SDK behind its dependency check (then the remote configuration, the user properties,
// the visit timeout, the messaging handlers and the revenue reporter) and the attribution SDK.
#pragma once

#include <string>

#include "game/core/framework/Singleton.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace game {

class GameServices : public Singleton<GameServices> {
public:
    static constexpr double AnalyticsSessionTimeoutSeconds = 30 * 60;

    struct Statics {
        sdk::AnalyticsSdk* analyticsApp = nullptr;
        bool analyticsInited = false;
        std::string messagingToken;
    };
    static Statics& Static();

    // The start-up check succeeded and the analytics app object exists.
    static bool AnalyticsReady();

    void Init();
    void InitAttribution();

private:
    // Runs on the main thread: the door hands the check's answer over through the engine's queue.
    static void SetupAnalytics(sdk::DependencyStatus status);
};

}  // namespace game
