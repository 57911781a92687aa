/*
 * Registers enabled lights with the engine's render registry; Main takes the front entry of its
 * list, or null when empty.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

Light* Light::Main(Engine& engine) {
    const auto& lights = RenderRegistry::Of(engine).Lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    RenderRegistry::Of(GetEngine()).Add(*this);
}

void Light::OnDisable() {
    RenderRegistry::Of(GetEngine()).Remove(*this);
}

}  // namespace engine
