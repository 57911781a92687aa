#include "content/anim/AnimatorControllerFiles.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace content {

bool LoadAnimatorControllers(const std::filesystem::path& dir, engine::AnimatorControllerLibrary& library,
                             std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        errors.push_back(dir.string() + ": the animator controller folder is missing");
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            errors.push_back(name + ": cannot be read");
            ok = false;
            continue;
        }
        try {
            auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(text.str()), name);
            library.Add(std::move(controller));
        } catch (const nlohmann::json::parse_error& e) {
            errors.push_back(name + ": not valid JSON (" + e.what() + ")");
            ok = false;
        } catch (const engine::AnimatorControllerError& e) {
            errors.push_back(e.what());
            ok = false;
        }
    }
    return ok;
}

bool LoadAnimatorControllers(engine::Engine& engine, std::vector<std::string>& errors) {
    return LoadAnimatorControllers(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "anim",
                                   engine.GetSystem<engine::AnimatorControllerLibrary>(), errors);
}

}  // namespace content
