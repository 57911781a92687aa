#include "engine/render/RenderRegistry.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RenderRegistry::Add(MeshRenderer& r) {
    Insert(_meshes, r);
}
void RenderRegistry::Remove(MeshRenderer& r) {
    Erase(_meshes, r);
}
void RenderRegistry::Add(ParticleEmitter& e) {
    Insert(_emitters, e);
}
void RenderRegistry::Remove(ParticleEmitter& e) {
    Erase(_emitters, e);
}
void RenderRegistry::Add(TrailRenderer& t) {
    Insert(_trails, t);
}
void RenderRegistry::Remove(TrailRenderer& t) {
    Erase(_trails, t);
}

}  // namespace engine
