/*
 * Builds the hub and the duel arena from one shared recipe. BuildAvatarScene lays the ground,
 * creates the spawn spots, hands them to a spawner with hub avatars and ties the camera to the
 * spawner's anchor. The hub then adds a gate and gives the spawner a reference to it; the arena
 * needs just its two spots.
 */
#include "content/scenes/HubAndModeScenes.h"

#include "content/scenes/AvatarTemplates.h"
#include "content/scenes/StageSet.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/GatePoint.h"

namespace content {

namespace {

constexpr float kCameraDamping = 0.35f;

// With a null parent the local position is the world position, which is how the gate and its
// teleport spot are placed.
engine::GameObject* Point(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    return go;
}

// The order matters: the spawner moves its spawn point to the first spot, "Spawn0".
std::vector<engine::GameObject*> Spots(engine::Engine& e, const std::vector<glm::vec3>& at) {
    engine::GameObject* root = e.CreateGameObject("SpawnPoints");
    std::vector<engine::GameObject*> spots;
    for (size_t i = 0; i < at.size(); ++i)
        spots.push_back(Point(e, "Spawn" + std::to_string(i), root, at[i]));
    return spots;
}

// The set, the spawn spots and the spawner; the camera follows the avatar's anchor.
game::CharacterManager* BuildAvatarScene(engine::Engine& e, const StageSetLook& look,
                                         const std::vector<glm::vec3>& spots) {
    StageSet set = StageSet::Build(e, look);
    game::CharacterManager* cm = AvatarTemplates::AddCharacterManager(e, false, Spots(e, spots));
    // The set is built before the spawner, but the camera can be attached only now, because the
    // anchor is created along with the spawner.
    if (engine::GameObject* anchor = cm->followCamPos.Get()) set.Follow(*anchor, kCameraDamping);
    return cm;
}

StageSetLook Look(glm::vec2 ground, glm::vec4 tile, glm::vec4 tileAlt) {
    StageSetLook look;
    look.groundSize = ground;
    look.tileColor = tile;
    look.tileColorAlt = tileAlt;
    return look;
}

}  // namespace

void BuildHubScene(engine::Engine& e) {
    game::CharacterManager* cm =
        BuildAvatarScene(e, Look({40, 40}, {0.62f, 0.66f, 0.72f, 1}, {0.55f, 0.59f, 0.66f, 1}), {{0, 0, -6}});
    engine::GameObject* gateGo = Point(e, "GatePoint", nullptr, {0, 0, 10});
    gateGo->GetTransform().localScale = {2.5f, 1, 2.5f};
    auto* ring =
        gateGo->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Ring, glm::vec4(0.4f, 0.8f, 1, 1));
    ring->unlit = true;
    auto* trigger = gateGo->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    // Scaled by 2.5, the trigger reaches 1.25 metres from the gate's centre.
    trigger->radius = 0.5f;  // the ring's own size under its scale
    auto* gate = gateGo->AddComponent<game::GatePoint>();
    gate->loadsOnEnter = true;
    // Lies 3 metres in front of the gate, on the avatar's side and outside the trigger's reach.
    gate->_positionLocation =
        engine::Ref<engine::GameObject>(Point(e, "PositionTeleport", nullptr, {0, 0, 7}));
    cm->gatePoint = engine::Ref<game::GatePoint>(gate);
}

void BuildFightTouramentScene(engine::Engine& e) {
    // The avatar starts at the first spot, x = -3; the second, x = 3, stays available in the
    // spawner's list.
    BuildAvatarScene(e, Look({24, 24}, {0.72f, 0.58f, 0.44f, 1}, {0.64f, 0.5f, 0.38f, 1}),
                     {{-3, 0, 0}, {3, 0, 0}});
}

}  // namespace content
