// The stage scenes' content: the fighter templates and, per scene, the ground's obstacles, the
// spawn and gate points, the boss spots and trigger, and three lists of waves with their grids.
// Read from stage.json and checked at start: a problem throws ConfigError naming the file and field.
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

struct FighterLook {
    std::string name;        // the template's name
    std::string controller;  // animator controller in content/anim
    glm::vec4 bodyColor{1.0f};
    glm::vec4 weaponColor{1.0f};
    float scale = 1;
    float speed = 3;
    float rangeAttack = 1.5f;
    float timeBetweenAttacks = 1;
    float timeToDeactive = 0.6f;
    float forceTime = 0.4f;    // enemies only
    float percentDropGem = 0;  // enemies only
};

struct GroupLayout {
    glm::vec3 offset{0.0f};  // from the wave
    int sizeX = 1;
    int sizeY = 1;
    int enemiesNumber = 1;
};

struct WaveLayout {
    glm::vec3 position{0.0f};
    float triggerRadius = 5;
    std::vector<std::string> enemy;  // template names
    std::vector<GroupLayout> groups;
};

struct ObstacleLayout {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
};

struct StageLayout {
    std::string name;  // the scene's name, "Wave1" to "Wave5"
    glm::vec4 tileColor{0.45f, 0.66f, 0.38f, 1};
    glm::vec4 tileColorAlt{0.37f, 0.57f, 0.32f, 1};
    std::vector<ObstacleLayout> obstacles;
    std::vector<glm::vec3> spawnPoints;
    glm::vec3 gatePoint{0.0f};
    std::vector<glm::vec3> bossSpots;
    glm::vec3 bossTrigger{0.0f};
    float bossTriggerRadius = 4;
    std::vector<std::string> bossTemplates;      // per stage number
    std::vector<std::vector<WaveLayout>> lists;  // per stage number
};

struct StageConfig {
    static constexpr const char* File = "stage.json";
    static constexpr int Lists = 3;  // stage numbers within a map
    // The animation events each kind of fighter answers; its controller must raise them.
    static const std::vector<std::string>& EnemyEvents();
    static const std::vector<std::string>& BossEvents();

    std::vector<FighterLook> enemies;
    std::vector<FighterLook> bosses;
    std::vector<StageLayout> scenes;

    const FighterLook* FindEnemy(const std::string& name) const;
    const FighterLook* FindBoss(const std::string& name) const;
    const StageLayout* FindScene(const std::string& name) const;

    // Reads and checks dir/stage.json; throws ConfigError.
    static StageConfig Read(const std::filesystem::path& dir);
    // The shipped file, read once per engine.
    static const StageConfig& Shipped(engine::Engine& engine);
    // Each controller a fighter names must exist in the engine's library and raise the events that
    // fighter answers; the problems are appended, each naming the file and the field.
    void CheckControllers(engine::Engine& engine, std::vector<std::string>& errors) const;
};

}  // namespace content
