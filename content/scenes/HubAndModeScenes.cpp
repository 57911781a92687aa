#include "content/scenes/HubAndModeScenes.h"

#include "content/scenes/AvatarTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/GatePoint.h"

namespace content {

namespace {

const glm::vec3 kCameraOffset(0, 10, -11);

engine::GameObject* Point(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    return go;
}

// Sky camera, ground and sun; the camera follows the avatar's anchor once there is one.
engine::VirtualCamera* BuildSet(engine::Engine& e, glm::vec4 groundColor) {
    auto* cam = e.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->fieldOfView = 50;
    cam->GetTransform().localPosition = kCameraOffset;
    cam->GetTransform().LookAt(glm::vec3(0.0f));
    auto* rig = Point(e, "PlayerCam", nullptr, kCameraOffset);
    rig->GetTransform().LookAt(glm::vec3(0.0f));
    auto* vcam = rig->AddComponent<engine::VirtualCamera>();
    vcam->fieldOfView = 50;
    auto* ground = e.CreateGameObject("Ground");
    ground->GetTransform().localScale = {4, 1, 4};  // the plane is 10 x 10: 40 m square
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Plane, groundColor);
    ground->AddComponent<engine::NavMeshSurface>();
    auto* sun = e.CreateGameObject("Sun");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    return vcam;
}

std::vector<engine::GameObject*> Spots(engine::Engine& e, const std::vector<glm::vec3>& at) {
    engine::GameObject* root = e.CreateGameObject("SpawnPoints");
    std::vector<engine::GameObject*> spots;
    for (size_t i = 0; i < at.size(); ++i)
        spots.push_back(Point(e, "Spawn" + std::to_string(i), root, at[i]));
    return spots;
}

void Follow(engine::VirtualCamera& cam, game::CharacterManager& cm) {
    cam.follow = cm.followCamPos;
    cam.lookAt = cm.followCamPos;
    cam.followOffset = kCameraOffset;
    cam.followDamping = 0.35f;
}

game::CharacterManager* BuildAvatarScene(engine::Engine& e, glm::vec4 groundColor,
                                         const std::vector<glm::vec3>& spots) {
    engine::VirtualCamera* cam = BuildSet(e, groundColor);
    game::CharacterManager* cm = AvatarTemplates::AddCharacterManager(e, false, Spots(e, spots));
    Follow(*cam, *cm);
    return cm;
}

}  // namespace

void BuildHubScene(engine::Engine& e) {
    game::CharacterManager* cm = BuildAvatarScene(e, {0.55f, 0.62f, 0.68f, 1}, {{0, 0, -6}});
    engine::GameObject* gateGo = Point(e, "GatePoint", nullptr, {0, 0, 10});
    gateGo->GetTransform().localScale = {2.5f, 1, 2.5f};
    auto* ring =
        gateGo->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Ring, glm::vec4(0.4f, 0.8f, 1, 1));
    ring->unlit = true;
    auto* trigger = gateGo->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;  // the ring's own size under its scale
    auto* gate = gateGo->AddComponent<game::GatePoint>();
    gate->loadsOnEnter = true;
    gate->_positionLocation =
        engine::Ref<engine::GameObject>(Point(e, "PositionTeleport", nullptr, {0, 0, 7}));
    cm->gatePoint = engine::Ref<game::GatePoint>(gate);
}

void BuildFightTouramentScene(engine::Engine& e) {
    BuildAvatarScene(e, {0.62f, 0.5f, 0.4f, 1}, {{-3, 0, 0}, {3, 0, 0}});
}

void BuildDateScene(engine::Engine& e) {
    BuildAvatarScene(e, {0.85f, 0.62f, 0.7f, 1}, {{-1.5f, 0, 0}, {1.5f, 0, 0}});
}

}  // namespace content
