#include "game/services/GameServices.h"

#include "game/core/analytics/AnalyticManager.h"
#include "game/core/framework/PerRun.h"

namespace game {

GameServices::Statics& GameServices::Static() {
    return PerRun<Statics>();
}

bool GameServices::AnalyticsReady() {
    return AnalyticManager::ReadyAnalytics() != nullptr;
}

void GameServices::Init() {
    sdk::AnalyticsSdk::Of(GetEngine()).CheckAndFixDependencies([](sdk::DependencyStatus status) {
        SetupAnalytics(status);
    });
}

void GameServices::SetupAnalytics(sdk::DependencyStatus status) {
    engine::Engine& e = RunningEngine();
    if (status != sdk::DependencyStatus::Available) {
        e.GetLog().Error(std::string("Could not resolve all analytics dependencies: ") +
                         sdk::DependencyStatusName(status));
        return;
    }
    AnalyticManager::SetReadyAnalytics(&sdk::AnalyticsSdk::Of(e));
}

}  // namespace game
