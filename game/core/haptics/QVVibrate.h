// Plays a haptic through the haptics SDK when the player's setting allows it.
#pragma once

#include <functional>
#include <memory>

#include "game/core/config/QvHapticTypes.h"
#include "sdk/haptics/IHaptics.h"

namespace game {

class QVVibrate {
public:
    static void Haptic(QvHapticTypes type);

    // The haptics SDK of the running engine; nothing plays until the app hands one over.
    static void SetHaptics(std::shared_ptr<sdk::IHaptics> haptics);
    // One the engine owns (the run's own SDK).
    static void SetHaptics(sdk::IHaptics& haptics);
    static sdk::IHaptics* Haptics();

    // Where the saved "haptics on" setting is read from; until one is given, haptics are on
    // (the save's default).
    static void SetSettingReader(std::function<bool()> isOn);
    static bool IsHapticOn();

    static sdk::HapticKind ToKind(QvHapticTypes type);
};

}  // namespace game
