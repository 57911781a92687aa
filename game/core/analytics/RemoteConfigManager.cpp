#include "game/core/analytics/RemoteConfigManager.h"

#include <cstdio>
#include <map>

#include "game/core/framework/PerRun.h"

namespace game {
namespace {

struct Readers {
    std::map<std::string, RemoteConfigManager::Reader> byKey;
};

void RunReader(const sdk::AnalyticsSdk& sdk, const std::string& key) {
    auto& readers = PerRun<Readers>().byKey;
    auto it = readers.find(key);
    if (it == readers.end() || !it->second) return;
    auto reader = it->second;  // a reader may register again
    reader(sdk.GetRemoteValue(key));
}

std::string Civil(const engine::DateTime& t) {
    auto c = t.ToCivil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

}  // namespace

void RemoteConfigManager::ReadInto(const std::string& key, Reader reader) {
    PerRun<Readers>().byKey[key] = std::move(reader);
}

sdk::AnalyticsSdk& RemoteConfigManager::Sdk() const {
    return sdk::AnalyticsSdk::Of(GetEngine());
}

std::vector<sdk::RemoteDefault> RemoteConfigManager::Defaults() const {
    return {
        {"min_value_revenue", static_cast<double>(minValueRevenue)},
        {"config_max_day_send_revenue", static_cast<int64_t>(configMaxDaySendRevenue)},
        {"AdsEnabled", shouldShowAds},
        {"GDPR", DefaultGdpr},
        {"InterCooldown", static_cast<double>(interCooldown)},
        {"AfkCooldown", static_cast<double>(afkCooldown)},
        {"CappingPowerUpCooldown", static_cast<double>(cappingPowerup)},
        {"AppOpenAds", DefaultAppOpenAds},
        {"AppResumeAds", DefaultAppResumeAds},
        {"WaterfallTierCount", static_cast<int64_t>(3)},
        {"TestFillAOA", false},
        {"TryGetAOATime", static_cast<int64_t>(DefaultTryGetAoaTime)},
    };
}

void RemoteConfigManager::StartAsync() {
    engine::Ref<RemoteConfigManager> self(this);
    Sdk().SetRemoteDefaults(Defaults(), [self] {
        if (auto* m = self.Get()) m->StartCoroutine(m->FetchNextFrame());
    });
}

engine::Routine RemoteConfigManager::FetchNextFrame() {
    co_await engine::WaitForNextFrame{};
    _fetcheCompleted = true;
    Fetch();
}

void RemoteConfigManager::Fetch() {
    engine::Ref<RemoteConfigManager> self(this);
    Sdk().FetchAndActivateRemote([self](bool fetched) {
        auto* m = self.Get();
        if (!m) return;
        // Whatever the outcome: a failed fetch leaves the defaults or the last activated values.
        m->ReadBack();
        if (!fetched) return;
        m->Sdk().ActivateRemote([self] {
            if (auto* again = self.Get())
                again->GetEngine().GetLog().Info("Remote data loaded and ready (last fetch time " +
                                                 Civil(again->Sdk().LastRemoteFetchTime()) + ").");
        });
    });
}

void RemoteConfigManager::ReadBack() {
    const sdk::AnalyticsSdk& sdk = Sdk();
    interCooldown = static_cast<float>(sdk.GetRemoteValue("InterCooldown").AsDouble());
    afkCooldown = static_cast<float>(sdk.GetRemoteValue("AfkCooldown").AsDouble());
    cappingPowerup = static_cast<float>(sdk.GetRemoteValue("CappingPowerUpCooldown").AsDouble());
    RunReader(sdk, "AppOpenAds");
    RunReader(sdk, "AppResumeAds");
    configMaxDaySendRevenue = engine::ClampToInt(sdk.GetRemoteValue("config_max_day_send_revenue").AsLong());
    minValueRevenue = static_cast<float>(sdk.GetRemoteValue("min_value_revenue").AsDouble());
    shouldShowAds = sdk.GetRemoteValue("AdsEnabled").AsBool();
    RunReader(sdk, "TryGetAOATime");
    RunReader(sdk, "GDPR");
    isReady = true;
}

}  // namespace game
