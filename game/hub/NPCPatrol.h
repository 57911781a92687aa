// A hub NPC that walks between its waypoints on the navigation mesh, idling timeIdle seconds at
// each. Each waypoint carries a trigger volume tagged "WayPoint" that tells the NPC it arrived. A
// patrol needs two waypoints to go anywhere: with fewer it stands idle where it is.
#pragma once

#include <vector>

#include "engine/physics/TriggerListener.h"
#include "engine/tween/Tween.h"
#include "game/core/framework/QVBehaviour.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class NPCPatrol : public QVBehaviour, public engine::TriggerListener {
public:
    static constexpr float kTurnRate = 5.0f;  // of the facing's slerp, per second

    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    float timeIdle = 10.0f;
    int currentWaypointIndex = 0;

    // Stops where it stands and walks on to the same waypoint after timeIdle.
    virtual void StopMove();
    bool CanPatrol() const { return wayPoints.size() >= 2; }
    bool IsMoving() const { return _moving; }

    void OnTriggerEnter(engine::Collider& other) override;
    // A trigger of the NPC's sense volume (its "Sense" child) touched by `other`.
    virtual void OnSenseEnter(engine::Collider& /*other*/) {}
    virtual void OnSenseExit(engine::Collider& /*other*/) {}

protected:
    void Start() override;
    void Update() override;

    void SetupPatrol();
    void GoToNextWaypoint(float delay);
    void GoToCurrentWaypoint(float delay);
    void SetMove(bool moving);
    void StandStill();
    engine::NavMeshAgent* Agent() const;
    // Whether it reacts to arriving at a waypoint.
    virtual bool Patrols() const { return true; }

private:
    void WalkTo(int index);

    engine::Tween _walk;
    bool _moving = false;
};

}  // namespace game
