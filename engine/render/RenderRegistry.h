// The enabled shapes, emitters, trails, lights and atmospheres of a run, for the front end to draw
// without searching the scene: each registers on enable and leaves on disable (shapes, emitters and
// trails swapped out by the index they keep; the few lights and atmospheres keep their order, the
// first enabled being the one in use).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SwapList.h"
#include "engine/core/System.h"

namespace engine {

class MeshRenderer;
class ParticleEmitter;
class TrailRenderer;
class Light;
class Atmosphere;

class RenderRegistry : public EngineSystem {
public:
    explicit RenderRegistry(Engine&) {}
    SystemOrder Order() const override { return SystemOrder::Renderers; }
    static RenderRegistry& Of(Engine& engine) { return engine.GetSystem<RenderRegistry>(); }

    // In the order they were enabled, but for the swaps of removals.
    const std::vector<MeshRenderer*>& Meshes() const { return _meshes; }
    const std::vector<ParticleEmitter*>& Emitters() const { return _emitters; }
    const std::vector<TrailRenderer*>& Trails() const { return _trails; }
    const std::vector<Light*>& Lights() const { return _lights; }
    const std::vector<Atmosphere*>& Atmospheres() const { return _atmospheres; }

    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(ParticleEmitter& e);
    void Remove(ParticleEmitter& e);
    void Add(TrailRenderer& t);
    void Remove(TrailRenderer& t);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(Atmosphere& a);
    void Remove(Atmosphere& a);

private:
    std::vector<MeshRenderer*> _meshes;
    std::vector<ParticleEmitter*> _emitters;
    std::vector<TrailRenderer*> _trails;
    std::vector<Light*> _lights;
    std::vector<Atmosphere*> _atmospheres;
};

}  // namespace engine
