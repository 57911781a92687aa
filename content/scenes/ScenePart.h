// A coloured shape placed, scaled and parented in one call: the pieces the stations, the wheel and
// the date's props are built from.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject* Part(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                         engine::PrimitiveShape shape, glm::vec4 color, glm::vec3 at, glm::vec3 scale);

}  // namespace content
