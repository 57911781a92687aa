// The game's logger: prefixed lines to the engine log. Release builds drop Log (debug chatter)
// but never LogWarning or LogError.
#pragma once

#include <string>

namespace game {

enum class QvColor {
    White = 0,
    Black,
    Red,
    Green,
    Blue,
    Orange,
    Violet,
    Aqua,
    Gray,
    Magenta,
    Purple,
    Yellow
};

class QVDebug {
public:
    // Whether Log writes at all (not in the players' Release builds).
#ifdef REHEARSAL_RELEASE
    static constexpr bool kWritesDebugLines = false;
#else
    static constexpr bool kWritesDebugLines = true;
#endif
    static constexpr const char* Prefix = "<b>[Quorvane] </b>";
    static constexpr const char* PrefixNormal = "<b>[Quorvane] </b>";
    static constexpr const char* PrefixWarning = "<b><color=yellow>[Quorvane] </color></b>";
    static constexpr const char* PrefixError = "<b><color=red>[Quorvane] </color></b>";

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Log(const std::string& message, QvColor color);
    static const char* ColorName(QvColor color);
};

}  // namespace game
