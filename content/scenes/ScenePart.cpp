/*
 * Creates a named object, sets its position and scale relative to its parent, adds a renderer of
 * the given shape and colour, and returns it.
 */
#include "content/scenes/ScenePart.h"

namespace content {

engine::GameObject* Part(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                         engine::PrimitiveShape shape, glm::vec4 color, glm::vec3 at, glm::vec3 scale) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    go->GetTransform().localScale = scale;
    go->AddComponent<engine::MeshRenderer>(shape, color);
    return go;
}

}  // namespace content
