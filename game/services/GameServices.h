// Starts the analytics SDK behind its dependency check (and, to be completed, the remote
// configuration, user properties, messaging and attribution start).
#pragma once

#include <string>

#include "game/core/framework/Singleton.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace game {

class GameServices : public Singleton<GameServices> {
public:
    struct Statics {
        std::string messagingToken;
    };
    static Statics& Static();

    // The start-up check succeeded and the analytics app object exists.
    static bool AnalyticsReady();

    void Init();

private:
    static void SetupAnalytics(sdk::DependencyStatus status);
};

}  // namespace game
