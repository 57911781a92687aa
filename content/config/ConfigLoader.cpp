#include "content/config/ConfigLoader.h"

namespace game {

std::filesystem::path ConfigLoader::DefaultDirectory() {
    return std::filesystem::path(REHEARSAL_CONTENT_DIR "/config");
}

void ConfigLoader::LoadDefault(ConfigManager& cfg) {
    cfg.LoadFrom(DefaultDirectory());
}

ConfigManager* ConfigLoader::EnsureLoaded() {
    ConfigManager* cfg = ConfigManager::Instance();
    if (cfg && !cfg->IsLoaded()) LoadDefault(*cfg);
    return cfg;
}

}  // namespace game
