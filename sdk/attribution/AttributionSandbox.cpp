#include "sdk/attribution/AttributionSandbox.h"

#include "engine/core/Engine.h"

namespace sdk {

AttributionSdk& AttributionSdk::Of(engine::Engine& engine) {
    return engine.GetSystem<AttributionSandbox>();
}

AttributionSandbox& AttributionSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<AttributionSandbox&>(AttributionSdk::Of(engine));
}

void AttributionSandbox::Start(const AttributionConfig& config) {
    _calls.Record(_engine.GetTime().time, "attribution", "Start", "token " + MaskIdentifier(config.appToken));
    _started = true;
}

void AttributionSandbox::TrackAdRevenue(const AdRevenue& record) {
    _calls.Record(_engine.GetTime().time, "attribution", "TrackAdRevenue",
                  record.source + " " + std::to_string(record.revenue) + " " + record.currency + " " +
                      record.adRevenueNetwork + " " + MaskIdentifier(record.adRevenueUnit) + " " +
                      record.adRevenuePlacement);
    _revenues.push_back(record);
}

}  // namespace sdk
