#include "content/anim/AnimatorControllerFiles.h"

#include <nlohmann/json.hpp>

#include "content/JsonFolder.h"

namespace content {

bool LoadAnimatorControllers(const std::filesystem::path& dir, engine::AnimatorControllerLibrary& library,
                             std::vector<std::string>& errors) {
    std::vector<JsonFile> files;
    bool ok = ReadJsonFolder(dir, "animator controller", files, errors);
    for (const auto& file : files) {
        const std::string name = file.path.filename().string();
        try {
            auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(file.text), name);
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
