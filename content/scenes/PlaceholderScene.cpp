#include "content/scenes/PlaceholderScene.h"

#include "engine/camera/Camera.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void BuildPlaceholderScene(engine::Engine& engine) {
    auto* cam = engine.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->GetTransform().localPosition = {0, 12, -12};
    cam->GetTransform().SetEulerAngles({45, 0, 0});

    auto* ground = engine.CreateGameObject("Ground");
    ground->GetTransform().localScale = {6, 1, 6};  // the plane is 10 × 10: 60 m square
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Plane,
                                               glm::vec4(0.42f, 0.62f, 0.36f, 1));
    ground->AddComponent<engine::NavMeshSurface>();

    auto* sun = engine.CreateGameObject("Sun");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
}

}  // namespace content
