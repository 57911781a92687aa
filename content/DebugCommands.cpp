#include "content/DebugCommands.h"

#include "game/combat/StandInFighter.h"
#include "game/combat/WaveManager.h"

namespace content {

namespace {
constexpr double kFighterHealth = 1e6;  // it is there to drive the waves, not to lose
}

bool RunDebugCommand(engine::Engine& engine, const std::vector<std::string>& words, std::string& error) {
    if (words.size() < 2 || words.size() > 3 || words[1] != "fighter") {
        error = "usage: debug fighter [DAMAGE]";
        return false;
    }
    double damage = 10;
    if (words.size() == 3) {
        try {
            size_t used = 0;
            damage = std::stod(words[2], &used);
            if (used != words[2].size() || !(damage > 0)) throw std::invalid_argument("damage");
        } catch (...) {
            error = "usage: debug fighter [DAMAGE]";
            return false;
        }
    }
    if (!game::WaveManager::Existing()) {
        error = "debug fighter needs a stage scene";
        return false;
    }
    engine::GameObject* spawn = engine.FindObjectByName("Spawn0");
    glm::vec3 at = spawn ? spawn->GetTransform().GetPosition() : glm::vec3(0.0f);
    game::StandInFighter::Create(engine, at, damage, kFighterHealth);
    return true;
}

}  // namespace content
