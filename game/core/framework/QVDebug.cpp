#include "game/core/framework/QVDebug.h"

#include "engine/core/Engine.h"

namespace game {
namespace {
// Release builds drop only the debug chatter; warnings and errors always reach the log.
void Write(engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Info && !QVDebug::kWritesDebugLines) return;
    if (auto* e = engine::Engine::Current()) e->GetLog().Write(level, line);
}
}  // namespace

void QVDebug::Log(const std::string& m) {
    Write(engine::LogLevel::Info, std::string(PrefixNormal) + m);
}
void QVDebug::LogWarning(const std::string& m) {
    Write(engine::LogLevel::Warning, std::string(PrefixWarning) + m);
}
void QVDebug::LogError(const std::string& m) {
    Write(engine::LogLevel::Error, std::string(PrefixError) + m);
}

void QVDebug::Log(const std::string& m, QvColor color) {
    Write(engine::LogLevel::Info,
          std::string(PrefixNormal) + "<color=" + ColorName(color) + ">" + m + "</color>");
}

const char* QVDebug::ColorName(QvColor c) {
    static const char* names[] = {"white",  "black", "red",  "green",   "blue",   "orange",
                                  "violet", "aqua",  "gray", "magenta", "purple", "yellow"};
    int i = static_cast<int>(c);
    return i >= 0 && i < 12 ? names[i] : "white";
}

}  // namespace game
