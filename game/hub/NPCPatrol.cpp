/*
 * Runs a patrol as a loop of timers and trigger events. GoToNextWaypoint picks a target, a delayed
 * call to WalkTo activates it and sends the agent there, and OnTriggerEnter hides it on arrival
 * and picks the next. Update only turns the body towards the agent's velocity.
 */
#include "game/hub/NPCPatrol.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/utils/Utils.h"

namespace game {

engine::NavMeshAgent* NPCPatrol::Agent() const {
    return GetComponent<engine::NavMeshAgent>();
}

void NPCPatrol::SetMove(bool moving) {
    _moving = moving;
    if (auto* an = GetComponent<engine::Animator>()) an->SetBool("Move", moving);
}

// Aiming the agent at its own position is what halts it.
void NPCPatrol::StandStill() {
    SetMove(false);
    if (auto* agent = Agent(); agent && agent->IsEnabled())
        agent->SetDestination(GetTransform().GetPosition());
}

// Waypoints start inactive and WalkTo switches on the one it heads for, so others on the way do
// not count as arrivals.
void NPCPatrol::SetupPatrol() {
    for (auto& w : wayPoints)
        if (auto* go = w.Get()) go->SetActive(false);
    SetMove(false);
}

void NPCPatrol::Start() {
    SetupPatrol();
    GoToNextWaypoint(timeIdle);
}

void NPCPatrol::GoToNextWaypoint(float delay) {
    // The draw below repeats until it differs from the current index, so with a single waypoint at
    // index 0 it would never end.
    if (!CanPatrol()) return;
    const int count = static_cast<int>(wayPoints.size());
    int next = currentWaypointIndex;
    while (next == currentWaypointIndex) next = Utils::Rng().Range(0, count);
    currentWaypointIndex = next;
    GoToCurrentWaypoint(delay);
}

void NPCPatrol::GoToCurrentWaypoint(float delay) {
    if (!CanPatrol()) return;
    // Drops a walk still waiting, so that at most one is pending.
    _walk.Kill();
    engine::Ref<NPCPatrol> self(this);
    const int index = currentWaypointIndex;
    _walk = engine::Tween::DelayedCall(*this, delay, [self, index] {
        if (auto* npc = self.Get()) npc->WalkTo(index);
    });
}

void NPCPatrol::WalkTo(int index) {
    // The list is public and may have changed during the delay, so the index is checked again.
    if (index < 0 || index >= static_cast<int>(wayPoints.size())) return;
    engine::GameObject* point = wayPoints[static_cast<size_t>(index)].Get();
    if (!point) return;
    SetMove(true);
    point->SetActive(true);
    if (auto* agent = Agent(); agent && agent->IsEnabled())
        agent->SetDestination(point->GetTransform().GetPosition());
}

void NPCPatrol::OnTriggerEnter(engine::Collider& other) {
    // Subclasses can opt out through Patrols: NPCGirl ignores waypoints while she is a lover.
    if (!Patrols() || !other.GetGameObject().CompareTag("WayPoint")) return;
    other.GetGameObject().SetActive(false);
    StandStill();
    GoToNextWaypoint(timeIdle);
}

void NPCPatrol::StopMove() {
    StandStill();
    GoToCurrentWaypoint(timeIdle);
}

void NPCPatrol::Update() {
    auto* agent = Agent();
    if (!agent || !agent->IsEnabled()) return;
    const glm::vec3 v = agent->DesiredVelocity();
    // Normalizing a velocity of zero would give an invalid rotation, so a standing NPC keeps its
    // facing.
    if (glm::dot(v, v) < 1e-10f) return;
    engine::Transform& t = GetTransform();
    const glm::quat look = glm::quatLookAtLH(glm::normalize(v), glm::vec3(0, 1, 0));
    // A 0.02 s frame covers 0.02 * 5 = 0.1 of the remaining turn. The cap at 1 prevents
    // overshooting on frames longer than 0.2 s.
    t.SetRotation(
        glm::slerp(t.GetRotation(), look, std::min(1.0f, GetEngine().GetTime().deltaTime * kTurnRate)));
}

}  // namespace game
