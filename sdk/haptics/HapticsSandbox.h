// Stand-in for the haptics SDK: records every request with its game time instead of vibrating.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "sdk/SdkCallLog.h"
#include "sdk/haptics/IHaptics.h"

namespace sdk {

class HapticsSandbox : public IHaptics, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::Haptics; }
    struct PlayRecord {
        double gameTime = 0;
        HapticKind kind = HapticKind::None;
    };

    // Calls go to log when given (shared with the other sandboxes), else to a log of its own.
    explicit HapticsSandbox(engine::Engine& engine, SdkCallLog* log = nullptr);
    // The engine's haptics SDK as its sandbox, for scripts and tests.
    static HapticsSandbox& Of(engine::Engine& engine);

    void Play(HapticKind kind) override;
    bool IsSupported() const override { return _supported; }

    // Scripted device: without haptics, requests are recorded as refused and nothing plays.
    void SetSupported(bool supported) { _supported = supported; }
    // What actually played, in order.
    const std::vector<PlayRecord>& Played() const { return _played; }
    size_t PlayCount(HapticKind kind) const;
    const SdkCallLog& CallLog() const { return *_log; }

private:
    engine::Engine& _engine;
    SdkCallLog _ownLog;
    SdkCallLog* _log;
    bool _supported = true;
    std::vector<PlayRecord> _played;
};

}  // namespace sdk
