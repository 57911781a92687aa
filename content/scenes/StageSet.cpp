#include "content/scenes/StageSet.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// The plane primitive is 10 m square; the ground is that plane scaled.
constexpr float kPlaneSize = 10.0f;

engine::Camera* BuildCamera(engine::Engine& e, const StageSetLook& look, glm::vec3 eye) {
    auto* go = e.CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = look.fieldOfView;
    camera->backgroundColor = glm::vec4(look.skyHorizon, 1.0f);
    // Past the fog nothing shows, so nothing further is drawn.
    camera->farClipPlane = look.fogEnd + 10.0f;
    go->GetTransform().localPosition = eye;
    go->GetTransform().LookAt(look.cameraFocus + look.cameraAim);
    return camera;
}

engine::VirtualCamera* BuildRig(engine::Engine& e, const StageSetLook& look, glm::vec3 eye) {
    auto* go = e.CreateGameObject("StageCam");
    go->GetTransform().localPosition = eye;
    go->GetTransform().LookAt(look.cameraFocus + look.cameraAim);
    auto* rig = go->AddComponent<engine::VirtualCamera>();
    rig->fieldOfView = look.fieldOfView;
    rig->followOffset = look.cameraOffset;
    rig->lookAtOffset = look.cameraAim;
    return rig;
}

// The floor's width along X and Z: the ground, or as far as a camera over the ground can see
// through the fog.
glm::vec2 FloorSize(const StageSetLook& look) {
    if (!look.floorToFog) return look.groundSize;
    float reach =
        look.fogEnd + glm::length(look.cameraOffset) + 0.5f * std::max(look.groundSize.x, look.groundSize.y);
    return glm::max(look.groundSize, glm::vec2(2.0f * reach));
}

engine::GameObject* BuildGround(engine::Engine& e, const StageSetLook& look, engine::MeshRenderer*& floor) {
    auto* go = e.CreateGameObject("Ground");
    if (look.navMesh) go->AddComponent<engine::NavMeshSurface>()->size = look.groundSize;
    auto* floorObject = e.CreateGameObject("Floor", go);
    glm::vec2 size = FloorSize(look);
    floorObject->GetTransform().localScale = {size.x / kPlaneSize, 1.0f, size.y / kPlaneSize};
    floor = floorObject->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Plane, look.tileColor);
    floor->tileSize = look.tileSize;
    floor->tileColor = look.tileColorAlt;
    floor->castShadows = false;  // it only receives them
    return go;
}

}  // namespace

StageSet StageSet::Build(engine::Engine& e, const StageSetLook& look) {
    StageSet set;
    glm::vec3 eye = look.cameraFocus + look.cameraOffset;
    set.camera = BuildCamera(e, look, eye);
    set.rig = BuildRig(e, look, eye);

    auto* sky = e.CreateGameObject("Sky")->AddComponent<engine::Atmosphere>();
    sky->skyTop = look.skyTop;
    sky->skyHorizon = look.skyHorizon;
    sky->skyBottom = look.skyHorizon;  // past the ground's edge the fog and the sky are one
    sky->fogColor = look.skyHorizon;
    sky->fogStart = look.fogStart;
    sky->fogEnd = look.fogEnd;
    set.atmosphere = sky;

    set.ground = BuildGround(e, look, set.floor);

    auto* sunObject = e.CreateGameObject("Sun");
    sunObject->GetTransform().SetEulerAngles(look.sunAngles);
    set.sun = sunObject->AddComponent<engine::Light>();
    set.sun->intensity = look.sunIntensity;
    // Sky light from above, a warmer bounce from the ground.
    set.sun->ambientSky = glm::mix(look.skyTop, glm::vec3(1.0f), 0.35f) * 0.55f;
    set.sun->ambientGround = glm::vec3(look.tileColor) * 0.45f;
    return set;
}

void StageSet::Follow(engine::GameObject& target, float damping) const {
    if (!rig) return;
    rig->follow = engine::Ref<engine::GameObject>(&target);
    rig->lookAt = engine::Ref<engine::GameObject>(&target);
    rig->followDamping = damping;
}

}  // namespace content
