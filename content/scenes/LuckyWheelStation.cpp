#include "content/scenes/LuckyWheelStation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/scenes/ScenePart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/core/camera/CameraManager.h"
#include "game/hub/LuckyWheel.h"

namespace content {
namespace {

using engine::GameObject;
using engine::PrimitiveShape;
using engine::Ref;

constexpr float kCanvasScale = 0.01f;
constexpr float kSliceRadius = 1.05f;
const glm::vec4 kGem{0.3f, 0.82f, 1, 1};
const glm::vec4 kInk{0.12f, 0.1f, 0.18f, 1};  // the amounts, dark on the light pads
// A cylinder's axis turned onto the disc's z axis.
const glm::quat kFaceOut = glm::quat(glm::radians(glm::vec3(90, 0, 0)));

engine::Label* WorldLabel(engine::Engine& e, GameObject& over, const std::string& name,
                          const std::string& text, glm::vec3 at, int fontSize, glm::vec4 ink) {
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(e, name, &over, 0, engine::RenderMode::WorldSpace);
    canvas->faceCamera = true;
    canvas->GetTransform().localPosition = at;
    canvas->GetTransform().localScale = glm::vec3(kCanvasScale);
    engine::Label* label =
        engine::UiFactory::CreateLabel(e, "Text", &canvas->GetGameObject(), text, {420, 70});
    label->color = ink;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// The legs stand either side of the disc, so the spot in front of it stays free to walk on.
void Frame(engine::Engine& e, GameObject& root) {
    const glm::vec4 wood{0.45f, 0.3f, 0.18f, 1};
    for (float side : {-1.0f, 1.0f}) {
        GameObject* leg =
            Part(e, side < 0 ? "LegLeft" : "LegRight", &root, PrimitiveShape::Box, wood,
                 {side * (LuckyWheelStation::kRadius + 0.2f), LuckyWheelStation::kHubHeight / 2, -0.25f},
                 {0.25f, LuckyWheelStation::kHubHeight, 0.25f});
        leg->AddComponent<engine::BoxCollider>();
        leg->AddComponent<engine::NavMeshObstacle>();
    }
}

// Slice i sits 45 × i degrees counter-clockwise from the pointer, on the disc's front.
game::WheelItem* Slice(engine::Engine& e, GameObject& spin, int i) {
    float rad = glm::radians(game::LuckyWheelDraw::SliceDegrees * static_cast<float>(i));
    glm::vec3 at{-std::sin(rad) * kSliceRadius, std::cos(rad) * kSliceRadius, 0.3f};
    GameObject* slice = e.CreateGameObject("Slice" + std::to_string(i), &spin);
    slice->GetTransform().localPosition = at;
    auto* item = slice->AddComponent<game::WheelItem>();
    item->gem =
        Ref<GameObject>(Part(e, "Gem", slice, PrimitiveShape::Sphere, kGem, {0, 0.18f, 0}, glm::vec3(0.22f)));
    item->gift = Ref<GameObject>(
        Part(e, "Gift", slice, PrimitiveShape::Box, {0.95f, 0.35f, 0.6f, 1}, {0, 0, 0}, glm::vec3(0.4f)));
    item->gift->SetActive(false);
    item->valueText = Ref<engine::Label>(WorldLabel(e, *slice, "Value", "0", {0, -0.15f, 0}, 40, kInk));
    return item;
}

GameObject& Disc(engine::Engine& e, GameObject& root, game::LuckyWheel& wheel) {
    GameObject* spin = e.CreateGameObject("Spin", &root);
    spin->GetTransform().localPosition = {0, LuckyWheelStation::kHubHeight, 0};
    const float d = 2 * LuckyWheelStation::kRadius;
    GameObject* face =
        Part(e, "Face", spin, PrimitiveShape::Cylinder, {0.85f, 0.22f, 0.25f, 1}, {0, 0, 0}, {d, 0.06f, d});
    face->GetTransform().localRotation = kFaceOut;
    // Flat colours: the hub's light falls from behind the wheel, and the slices must read.
    face->GetComponent<engine::MeshRenderer>()->unlit = true;
    for (int i = 0; i < game::LuckyWheelDraw::Slices; ++i) {
        glm::vec4 pad = i % 2 == 0 ? glm::vec4(1, 0.85f, 0.3f, 1) : glm::vec4(0.97f, 0.95f, 0.9f, 1);
        float rad = glm::radians(game::LuckyWheelDraw::SliceDegrees * static_cast<float>(i));
        GameObject* p =
            Part(e, "Pad" + std::to_string(i), spin, PrimitiveShape::Cylinder, pad,
                 {-std::sin(rad) * kSliceRadius, std::cos(rad) * kSliceRadius, 0.09f}, {0.75f, 0.02f, 0.75f});
        p->GetTransform().localRotation = kFaceOut;
        p->GetComponent<engine::MeshRenderer>()->unlit = true;
        wheel.wheelItems.emplace_back(Slice(e, *spin, i));
    }
    Part(e, "Hub", &root, PrimitiveShape::Sphere, {0.3f, 0.3f, 0.35f, 1},
         {0, LuckyWheelStation::kHubHeight, 0.1f}, glm::vec3(0.35f));
    GameObject* pointer = Part(e, "Pointer", &root, PrimitiveShape::Cone, {0.95f, 0.95f, 0.98f, 1},
                               {0, LuckyWheelStation::kHubHeight + LuckyWheelStation::kRadius + 0.25f, 0.15f},
                               {0.35f, -0.5f, 0.35f});
    pointer->GetComponent<engine::MeshRenderer>()->unlit = true;
    return *spin;
}

void Camera(engine::Engine& e, GameObject& root, game::CameraManager& cams) {
    GameObject* go = e.CreateGameObject("LuckySpinCam");
    const glm::vec3 centre =
        root.GetTransform().GetPosition() + glm::vec3(0, LuckyWheelStation::kHubHeight, 0);
    const glm::vec3 facing = root.GetTransform().GetRotation() * glm::vec3(0, 0, 1);
    // High enough to look over the held avatar's head onto the whole disc.
    go->GetTransform().localPosition = centre + facing * 8.0f + glm::vec3(0, 1.0f, 0);
    auto* cam = go->AddComponent<engine::VirtualCamera>();
    cam->priority = game::CameraManager::kIdlePriority - 1;
    go->GetTransform().LookAt(centre - glm::vec3(0, 0.3f, 0));
    cams.luckySpinCam = Ref<engine::VirtualCamera>(cam);
}

}  // namespace

game::LuckyWheel* LuckyWheelStation::Build(engine::Engine& e, glm::vec3 at, float yawDegrees,
                                           game::CameraManager& cams) {
    GameObject* root = e.CreateGameObject("LuckyWheel");
    root->GetTransform().localPosition = at;
    root->GetTransform().SetEulerAngles({0, yawDegrees, 0});
    auto* wheel = root->AddComponent<game::LuckyWheel>();
    Frame(e, *root);
    wheel->spin = Ref<GameObject>(&Disc(e, *root, *wheel));
    WorldLabel(e, *root, "Sign", "Lucky wheel", {0, kHubHeight + kRadius + 1.0f, 0}, 46, {1, 1, 1, 1});
    GameObject* icon = Part(e, "IconLocation", root, PrimitiveShape::Cone, {0.3f, 0.8f, 0.4f, 1},
                            {0, kHubHeight + kRadius + 0.75f, 0}, {0.4f, -0.5f, 0.4f});
    icon->GetComponent<engine::MeshRenderer>()->unlit = true;
    wheel->iconLocation = Ref<GameObject>(icon);
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = kTriggerRadius;
    trigger->center = {0, 1, 0};
    GameObject* spot = e.CreateGameObject("PositionTeleport", root);
    spot->GetTransform().localPosition = {0, 0, kTeleportOffset};
    wheel->_posTeleport = Ref<GameObject>(spot);
    Camera(e, *root, cams);
    return wheel;
}

}  // namespace content
