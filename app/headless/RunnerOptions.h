// Command-line options of the rehearsal executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace app {

struct RunnerOptions {
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the XDG data folder
    std::optional<std::filesystem::path> saveFile;
    uint64_t seed = 1;
    std::optional<std::string> now;     // YYYY-MM-DDTHH:MM:SS, local
    std::optional<std::string> script;  // a path, or "-" for standard input
    std::optional<std::filesystem::path> screenshot;
    int frames = 0;  // 0: not given
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and sets error.
std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
// A --now text (exactly YYYY-MM-DDTHH:MM:SS, a real date and time) as local time at the offset.
std::optional<engine::DateTime> ParseNow(const std::string& text, int utcOffsetMinutes);
// $XDG_DATA_HOME/rehearsal, else ~/.local/share/rehearsal.
std::filesystem::path DefaultDataDir();
const char* UsageText();

}  // namespace app
