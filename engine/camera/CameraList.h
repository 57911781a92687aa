// The enabled real cameras of a run. A camera joins on enable and leaves on disable (swapped out by
// the index it keeps), so asking for the main camera costs the few cameras there are, not a search
// of the scene; world-space canvases ask for it every frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/System.h"

namespace engine {

class Camera;

class CameraList : public EngineSystem {
public:
    explicit CameraList(Engine&) {}
    SystemOrder Order() const override { return SystemOrder::Cameras; }
    static CameraList& Of(Engine& engine) { return engine.GetSystem<CameraList>(); }

    void Add(Camera& camera);
    void Remove(Camera& camera);
    // The enabled camera tagged "MainCamera", else the one with the highest depth; the earliest
    // created wins a tie, as a search of the scene in creation order would find it.
    Camera* Main() const;

private:
    std::vector<Camera*> _cameras;
};

}  // namespace engine
