#include "content/scenes/PlaceholderScene.h"

#include "content/scenes/StageSet.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void BuildPlaceholderScene(engine::Engine& engine) {
    StageSet::Build(engine);
    // A stand-in where the avatar will stand, so the stage has something to cast a shadow and
    // to give the eye a scale.
    auto* standIn = engine.CreateGameObject("StandIn");
    standIn->GetTransform().localPosition = {0, 1, 0};
    standIn->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Capsule,
                                                glm::vec4(0.95f, 0.55f, 0.15f, 1));
}

}  // namespace content
