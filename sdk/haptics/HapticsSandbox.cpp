#include "sdk/haptics/HapticsSandbox.h"

namespace sdk {

IHaptics& IHaptics::Of(engine::Engine& engine) {
    return engine.GetSystem<HapticsSandbox>();
}

HapticsSandbox& HapticsSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<HapticsSandbox&>(IHaptics::Of(engine));
}

HapticsSandbox::HapticsSandbox(engine::Engine& engine, SdkCallLog* log)
    : _engine(engine), _log(log ? log : &_ownLog) {}

void HapticsSandbox::Play(HapticKind kind) {
    double t = _engine.GetTime().time;
    if (!_supported) {
        _log->Record(t, "Haptics", "PlayUnsupported", HapticKindName(kind));
        return;
    }
    _log->Record(t, "Haptics", "Play", HapticKindName(kind));
    if (kind == HapticKind::None) return;
    _played.push_back(PlayRecord{t, kind});
}

size_t HapticsSandbox::PlayCount(HapticKind kind) const {
    size_t n = 0;
    for (auto& p : _played)
        if (p.kind == kind) ++n;
    return n;
}

}  // namespace sdk
