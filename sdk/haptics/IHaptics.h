// The haptics SDK the game calls: play one vibration pattern of a kind.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace sdk {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

const char* HapticKindName(HapticKind kind);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    // None plays nothing.
    virtual void Play(HapticKind kind) = 0;
    virtual bool IsSupported() const = 0;

    // The implementation of this build: the sandbox.
    static IHaptics& Of(engine::Engine& engine);
};

}  // namespace sdk
