// The attribution stand-in: records the start and every ad-revenue record with its game time.
#pragma once

#include <vector>

#include "engine/core/System.h"
#include "sdk/SdkCallLog.h"
#include "sdk/attribution/AttributionSdk.h"

namespace sdk {

class AttributionSandbox : public AttributionSdk, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::Attribution; }
    explicit AttributionSandbox(engine::Engine& engine) : _engine(engine) {}
    // The engine's attribution SDK as its sandbox, for scripts and tests.
    static AttributionSandbox& Of(engine::Engine& engine);

    void Start(const AttributionConfig& config) override;
    void TrackAdRevenue(const AdRevenue& record) override;

    bool Started() const { return _started; }
    const std::vector<AdRevenue>& Revenues() const { return _revenues; }
    const SdkCallLog& Calls() const { return _calls; }

private:
    engine::Engine& _engine;
    SdkCallLog _calls;
    std::vector<AdRevenue> _revenues;
    bool _started = false;
};

}  // namespace sdk
