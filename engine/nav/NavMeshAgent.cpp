#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavMeshWorld.h"

namespace engine {

NavMeshWorld& NavMeshAgent::World() const {
    return GetEngine().GetSystem<NavMeshWorld>();
}

void NavMeshAgent::OnEnable() {
    ClearState();
    World().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (auto* w = GetEngine().FindSystem<NavMeshWorld>()) w->RemoveAgent(*this);
    ClearState();
}

void NavMeshAgent::ClearState() {
    _hasDestination = false;
    _hasPath = false;
    _pathPending = false;
    _remainingDistance = 0;
    _onNavMesh = false;
    _velocity = glm::vec3(0);
    _desiredVelocity = glm::vec3(0);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsActiveAndEnabled()) {
        GetEngine().GetLog().Warning("NavMeshAgent '" + GetGameObject().GetName() +
                                     "': a destination can only be set on an agent that is on");
        return false;
    }
    return World().SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (IsActiveAndEnabled()) World().ResetPath(*this);
}

void NavMeshAgent::SetAsleep(bool asleep) {
    if (_asleep == asleep) return;
    _asleep = asleep;
    if (!IsActiveAndEnabled()) return;
    if (auto* w = GetEngine().FindSystem<NavMeshWorld>()) w->ApplySleep(*this);
}

bool NavMeshAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled()) return false;
    World().EnsurePlaced(*this);
    return _onNavMesh;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!IsActiveAndEnabled()) {
        GetTransform().SetPosition(position);
        return false;
    }
    return World().Warp(*this, position);
}

std::vector<glm::vec3> NavMeshAgent::PathCorners() {
    if (!IsActiveAndEnabled()) return {};
    return World().PathCorners(*this);
}

}  // namespace engine
