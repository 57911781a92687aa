// Keeps the saved texts that could not be read as files of their own beside the preferences file,
// so no later save rewrites them; only the newest few are kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace game {

class UnreadableCopies {
public:
    static constexpr const char* Prefix = "GameData.unreadable.";
    static constexpr const char* Suffix = ".txt";
    static constexpr size_t Kept = 5;

    // Writes text byte for byte to a new file in dir named after the local time
    // ("GameData.unreadable.2026-12-29T19-36-00.txt", then "...-2.txt" within the same second),
    // never over an existing file, then removes the oldest copies beyond Kept (never the new one).
    // Returns the new file, or nothing with the reason in error.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& dir,
                                                     const std::string& text,
                                                     const engine::DateTime& localNow, std::string& error);

    // The copies in dir, oldest first.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& dir);
};

}  // namespace game
