/*
 * Lists the component in the engine's render registry while it is enabled; Main returns the front
 * of that list, or null.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

Atmosphere* Atmosphere::Main(Engine& engine) {
    const auto& all = RenderRegistry::Of(engine).Atmospheres();
    return all.empty() ? nullptr : all.front();
}

void Atmosphere::OnEnable() {
    RenderRegistry::Of(GetEngine()).Add(*this);
}

void Atmosphere::OnDisable() {
    RenderRegistry::Of(GetEngine()).Remove(*this);
}

}  // namespace engine
