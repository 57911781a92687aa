// The navigation system of a run: builds the navigation mesh from the enabled surfaces and
// obstacles on first use (and again after they change), or on a worker thread when asked to build
// soon, and moves every agent each frame in the Update phase, after the update hooks. Agents keep
// apart through a crowd simulation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavMeshWorld : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Navigation; }
    explicit NavMeshWorld(Engine& engine);
    ~NavMeshWorld() override;

    // Applies at the next build; call MarkDirty after changing it.
    NavMeshBuildSettings settings;
    // While a worker build runs: set, whatever needs the mesh waits for it (so a run stepped by
    // hand sees the same frames whatever the worker's speed); clear, agents stand where they are
    // and their destinations wait until it is ready, and only SamplePosition and HasNavMesh wait.
    bool waitForWorkerBuild = true;

    // The mesh is built again on next use (surfaces and obstacles call this themselves).
    void MarkDirty();
    // Builds the mesh now if it is out of date (or takes the worker's, waiting for it); false when
    // the scene has no walkable ground.
    bool EnsureBuilt();
    // Starts building an out-of-date mesh on a worker thread, from the surfaces and obstacles as
    // they are now; nothing when the mesh is up to date or a build is already running.
    void BuildSoon();
    // A worker build is still running.
    bool IsBuilding() const;
    // Whether the mesh is up to date and in use, taking a finished worker build; while frames wait
    // for worker builds, this waits for it and is always true.
    bool IsMeshReady();
    bool HasNavMesh();
    int BuildCount() const;
    // The mesh point nearest to position within maxDistance (horizontally), like a spawn check.
    bool SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& hit);

    // One navigation step: place agents, steer them, move the crowd, write their objects.
    void Tick(float dt);

    // Used by the navigation components.
    void AddSurface(NavMeshSurface& s);
    void RemoveSurface(NavMeshSurface& s);
    void AddObstacle(NavMeshObstacle& o);
    void RemoveObstacle(NavMeshObstacle& o);
    void AddAgent(NavMeshAgent& a);
    void RemoveAgent(NavMeshAgent& a);
    bool SetDestination(NavMeshAgent& a, const glm::vec3& target);
    void ResetPath(NavMeshAgent& a);
    bool Warp(NavMeshAgent& a, const glm::vec3& position);
    bool EnsurePlaced(NavMeshAgent& a);
    void ApplySleep(NavMeshAgent& a);
    std::vector<glm::vec3> PathCorners(NavMeshAgent& a);

    void OnPhase(FramePhase phase) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
