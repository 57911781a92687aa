/*
 * Lists the folder, sorts the paths, then reads each file whole, so that files and errors come out
 * in the same order on every run.
 */
#include "content/JsonFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

bool ReadJsonFolder(const std::filesystem::path& dir, const std::string& what, std::vector<JsonFile>& files,
                    std::vector<std::string>& errors) {
    std::error_code ec;
    // The error_code form does not throw; a path that is a file, not a folder, ends here too.
    if (!std::filesystem::is_directory(dir, ec)) {
        errors.push_back(dir.string() + ": the " + what + " folder is missing");
        return false;
    }
    std::vector<std::filesystem::path> paths;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    // The directory iterator promises no order.
    std::sort(paths.begin(), paths.end());
    bool ok = true;
    for (auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A file that did not open has failed without reaching its end; an empty one passes, with
        // empty text.
        if (!in.good() && !in.eof()) {
            errors.push_back(path.string() + ": cannot be read");
            ok = false;
            continue;
        }
        files.push_back({std::move(path), text.str()});
    }
    return ok;
}

}  // namespace content
