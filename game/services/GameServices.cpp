#include "game/services/GameServices.h"

#include "game/services/PerRun.h"

namespace game {

GameServices::Statics& GameServices::Static() {
    return PerRun<Statics>();
}

bool GameServices::AnalyticsReady() {
    const Statics& s = Static();
    return s._analyticsInited && s.analyticsApp != nullptr;
}

void GameServices::Init() {
    sdk::AnalyticsSdk::Of(GetEngine()).CheckAndFixDependencies([](sdk::DependencyStatus status) {
        SetupAnalytics(status);
    });
}

void GameServices::SetupAnalytics(sdk::DependencyStatus status) {
    auto* e = engine::Engine::Current();
    if (!e) return;
    if (status != sdk::DependencyStatus::Available) {
        e->GetLog().Error(std::string("Could not resolve all analytics dependencies: ") +
                          sdk::DependencyStatusName(status));
        return;
    }
    Static().analyticsApp = &sdk::AnalyticsSdk::Of(*e);
    Static()._analyticsInited = true;
}

}  // namespace game
