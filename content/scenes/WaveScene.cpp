#include "content/scenes/WaveScene.h"

#include "content/scenes/FighterTemplates.h"
#include "content/scenes/PetTemplates.h"
#include "content/scenes/StageAvatar.h"
#include "content/scenes/StageSet.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/BossTrigger.h"
#include "game/combat/ChildWave.h"
#include "game/combat/ListWave.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"

namespace content {

namespace {

engine::GameObject* Point(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    return go;
}

void BuildObstacles(engine::Engine& e, const StageLayout& layout) {
    engine::GameObject* root = e.CreateGameObject("Obstacles");
    for (size_t i = 0; i < layout.obstacles.size(); ++i) {
        const ObstacleLayout& o = layout.obstacles[i];
        engine::GameObject* go =
            Point(e, "Obstacle" + std::to_string(i), root, o.position + glm::vec3(0, o.size.y / 2, 0));
        go->GetTransform().localScale = o.size;
        go->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Box, glm::vec4(0.55f, 0.5f, 0.45f, 1));
        go->AddComponent<engine::NavMeshObstacle>();
        go->AddComponent<engine::BoxCollider>();
    }
}

engine::Ref<game::Wave> BuildWave(engine::Engine& e, const WaveLayout& layout, const StageConfig& config,
                                  engine::GameObject* list, int index) {
    engine::GameObject* go = Point(e, "Wave" + std::to_string(index + 1), list, layout.position);
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = layout.triggerRadius;
    auto* wave = go->AddComponent<game::Wave>();
    wave->colliderTrigger = engine::Ref<engine::Collider>(trigger);
    for (const auto& name : layout.enemy)
        wave->enemy.push_back(FighterTemplates::Enemy(*config.FindEnemy(name)));
    for (size_t g = 0; g < layout.groups.size(); ++g) {
        const GroupLayout& gl = layout.groups[g];
        engine::GameObject* groupGo = Point(e, "Group" + std::to_string(g + 1), go, gl.offset);
        auto* group = groupGo->AddComponent<game::ChildWave>();
        group->sizeX = gl.sizeX;
        group->sizeY = gl.sizeY;
        group->enemiesNumber = gl.enemiesNumber;
        wave->childWave.emplace_back(group);
    }
    return engine::Ref<game::Wave>(wave);
}

void BuildWaves(engine::Engine& e, const StageLayout& layout, const StageConfig& config) {
    engine::GameObject* root = e.CreateGameObject("WaveManager");
    engine::GameObject* bossTrans = Point(e, "BossTrans", root, layout.bossSpots.front());
    std::vector<engine::Ref<engine::GameObject>> spots;
    for (size_t i = 0; i < layout.bossSpots.size(); ++i)
        spots.emplace_back(Point(e, "BossSpot" + std::to_string(i + 1), root, layout.bossSpots[i]));
    std::vector<engine::Ref<game::ListWave>> lists;
    for (size_t l = 0; l < layout.lists.size(); ++l) {
        engine::GameObject* listGo = e.CreateGameObject("ListWave" + std::to_string(l + 1), root);
        auto* list = listGo->AddComponent<game::ListWave>();
        for (size_t w = 0; w < layout.lists[l].size(); ++w)
            list->wave.push_back(BuildWave(e, layout.lists[l][w], config, listGo, static_cast<int>(w)));
        lists.emplace_back(list);
    }
    // Last, so everything it builds from is in place when it wakes.
    auto* manager = root->AddComponent<game::WaveManager>();
    manager->allListWave = std::move(lists);
    manager->bossTransList = std::move(spots);
    manager->bossTrans = engine::Ref<engine::GameObject>(bossTrans);
    for (const auto& name : layout.bossTemplates)
        manager->bossTemplates.push_back(FighterTemplates::Boss(*config.FindBoss(name)));

    engine::GameObject* arena = Point(e, "BossTrigger", nullptr, layout.bossTrigger);
    auto* trigger = arena->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = layout.bossTriggerRadius;
    arena->AddComponent<game::BossTrigger>();
}

}  // namespace

void BuildStageDressing(engine::Engine& e, const StageLayout& layout) {
    StageSetLook look;
    look.tileColor = layout.tileColor;
    look.tileColorAlt = layout.tileColorAlt;
    StageSet::Build(e, look);
}

void BuildWaveScene(engine::Engine& e, const std::string& sceneName) {
    const StageConfig& config = StageConfig::Shipped(e);
    const StageLayout* layout = config.FindScene(sceneName);
    if (!layout) return;  // boot refuses a configuration without every stage scene
    BuildStageDressing(e, *layout);
    BuildObstacles(e, *layout);
    engine::GameObject* spawns = e.CreateGameObject("SpawnPoints");
    for (size_t i = 0; i < layout->spawnPoints.size(); ++i)
        Point(e, "Spawn" + std::to_string(i), spawns, layout->spawnPoints[i]);
    engine::GameObject* gate = Point(e, "GatePoint", nullptr, layout->gatePoint);
    auto* ring =
        gate->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Ring, glm::vec4(0.4f, 0.8f, 1, 1));
    ring->unlit = true;
    gate->GetTransform().localScale = {2.5f, 1, 2.5f};
    BuildWaves(e, *layout, config);
    AddStageAvatar(e);
}

void BuildWave1(engine::Engine& e) {
    BuildWaveScene(e, "Wave1");
    // The pet that waits to be rescued, in sight of the gate.
    PetTemplates::AddRescuePet(e, {-4, 0, -16});
}
void BuildWave2(engine::Engine& e) {
    BuildWaveScene(e, "Wave2");
}
void BuildWave3(engine::Engine& e) {
    BuildWaveScene(e, "Wave3");
}
void BuildWave4(engine::Engine& e) {
    BuildWaveScene(e, "Wave4");
}
void BuildWave5(engine::Engine& e) {
    BuildWaveScene(e, "Wave5");
}

}  // namespace content
