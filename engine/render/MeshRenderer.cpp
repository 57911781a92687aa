/*
 * Adds the renderer to the engine's render registry on enable and removes it on disable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::OnEnable() {
    RenderRegistry::Of(GetEngine()).Add(*this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Of(GetEngine()).Remove(*this);
}

}  // namespace engine
