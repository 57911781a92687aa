// The JSON files of one content folder (sound patches, animator controllers), read in name order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct JsonFile {
    std::filesystem::path path;
    std::string text;
};

// Every *.json file directly in dir, sorted by name. A missing folder adds "<dir>: the <what>
// folder is missing" and returns false; a file that cannot be read adds "<file>: cannot be read",
// is left out, and makes the result false while the readable files are still returned.
bool ReadJsonFolder(const std::filesystem::path& dir, const std::string& what, std::vector<JsonFile>& files,
                    std::vector<std::string>& errors);

}  // namespace content
