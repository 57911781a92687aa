// Walks its object over the navigation mesh to a destination, around obstacles and other agents.
// The navigation system moves it every frame in the Update phase, after the update hooks and
// before routines. Turning it off drops its path; turning it on again places it wherever its
// object is by then, and moving the object by hand while it is on does the same.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class NavMeshWorld;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;           // top speed, metres per second
    float angularSpeed = 120.0f;  // turn rate, degrees per second
    float acceleration = 8.0f;    // metres per second squared, also used to brake
    float stoppingDistance = 0;   // stops this far from the destination
    float radius = 0.5f;          // kept apart from other agents by this
    float height = 2.0f;
    bool autoBraking = true;     // slow down so as to stop at the stopping distance
    bool updateRotation = true;  // turn the object to face where it walks

    // Plans a path to the point on the mesh nearest to target. False when the agent is off, or
    // not on a mesh yet (then the request waits and pathPending stays set), or no path exists.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    // Set while a destination is waiting for the agent to be placed on a mesh.
    bool PathPending() const { return _pathPending; }
    // Along the path, from the agent to its end: 0 with no destination, infinite when the
    // destination cannot be reached at all.
    float RemainingDistance() const { return _remainingDistance; }
    // A stopped agent brakes and holds still but keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped) { _isStopped = stopped; }
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }
    void ResetPath();
    // An agent that is asleep stands where it is as an obstacle: the others keep clear of it and
    // cannot push it, and it plans, steers and avoids nothing, so a waiting group costs the crowd
    // next to nothing. It stays asleep until woken, through being turned off and on; a
    // destination set meanwhile is walked once it wakes.
    void SetAsleep(bool asleep);
    bool IsAsleep() const { return _asleep; }
    const glm::vec3& Velocity() const { return _velocity; }
    // Where the agent wanted to go this frame, before other agents pushed it around.
    const glm::vec3& DesiredVelocity() const { return _desiredVelocity; }
    bool IsOnNavMesh();
    // Moves the agent (and its object) to the mesh point nearest to position; a destination is
    // kept and planned again from there.
    bool Warp(const glm::vec3& position);
    // The turning points of the current path, from the agent's position to the end.
    std::vector<glm::vec3> PathCorners();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    NavMeshWorld& World() const;
    void ClearState();

    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    bool _hasPath = false;
    bool _pathPending = false;
    float _remainingDistance = 0;
    bool _isStopped = false;
    bool _asleep = false;
    bool _onNavMesh = false;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _desiredVelocity{0.0f};
};

}  // namespace engine
