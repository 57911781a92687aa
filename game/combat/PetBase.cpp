/*
 * Drives a pet that makes one choice per frame in PetStep. A living target comes first: attack
 * within range, else approach. Without one the pet walks to a rest spot while the player is far
 * and stops when near. Damage and attack timing are rebuilt from plain values and the current
 * boosts, so speed events, player updates and skills can arrive in any order. Event subscriptions
 * are made in OnEnable and dropped in OnDisable and OnDestroy.
 */
#include "game/combat/PetBase.h"

#include <cmath>
#include <sstream>

#include "engine/physics/Collider.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace game {

void PetBase::Awake() {
    AgentBase::Awake();
    UpdateInformation();
    timeToUseSkill = 0;
}

void PetBase::OnEnable() {
    if (auto* evm = Evm()) {
        evm->OnChangeGameSpeed.Add(this, &PetBase::OnGameSpeed);
        evm->OnUpdatePlayerInformation.Add(this, &PetBase::UpdateInformation);
    }
    engine::Scene* scene = GetEngine().GetActiveScene();
    // With no active scene this is true as well, so the pet then sets its own speeds below.
    inFarm = !scene || scene->GetName() != "Gameplay";
    // In the hub the avatar sets the pet's speeds.
    if (inFarm) ApplyGameSpeed(CurrentGameSpeed());
}

void PetBase::OnDisable() {
    AgentBase::OnDisable();
    Unsubscribe();
}

void PetBase::OnDestroy() {
    AgentBase::OnDestroy();
    Unsubscribe();
}

void PetBase::Unsubscribe() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnChangeGameSpeed.Remove(this, &PetBase::OnGameSpeed);
        evm->OnUpdatePlayerInformation.Remove(this, &PetBase::UpdateInformation);
    }
}

void PetBase::OnGameSpeed(float speed) {
    ApplyGameSpeed(speed);
}

void PetBase::ApplyGameSpeed(float speed) {
    // The attack gap is divided by this speed, so 0 or less counts as 1.
    _gameSpeed = speed > 0 ? speed : 1.0f;
    UpdateSpeed(_gameSpeed);
    const float boost = AttackSpeedBoost();
    if (auto* an = animator.Get()) an->speed = _gameSpeed * boost;
    // A 1 s gap at game speed 2 with boost 2 becomes 0.25 s.
    newTimeBetweenAttack = timeBetweenAttacks / _gameSpeed / boost;
}

void PetBase::RefreshBoosts() {
    // Starts from the plain damage, so refreshing twice does not compound a boost: 7 doubled stays
    // 14.
    dmg = _plainDamage * DamageBoost();
    ApplyGameSpeed(_gameSpeed);
}

void PetBase::UpdateInformation() {
    auto* gm = Gm();
    if (!gm) return;
    // Left to right in double: 50 x 14 / 100 is exactly 7, where 50 x 0.14 would round up to 8.
    _plainDamage = std::ceil(gm->data.playerData.damage * dmgPercent / 100);
    dmg = _plainDamage * DamageBoost();
}

void PetBase::Update() {
    PetStep(GetEngine().GetTime().deltaTime);
}

void PetBase::PetStep(float dt) {
    // Returning before the timers also freezes the skill cooldown while on show.
    if (doShow) return;
    timeSinceLastAttack += dt;
    timeToUseSkill += dt;
    // A fallen target is no target: the avatar hands over the next one at its next swing.
    if (CharacterBase* t = target.Get(); t && t->IsDie()) target = nullptr;
    if (target) {
        if (IsInAttackRange()) {
            if (AgentOn()) navMeshAgent->Stop();
            AttackBehaviour();
        } else {
            MoveToDestination(target.Get());
        }
    } else if (engine::GameObject* p = player.Get()) {
        // Measured to the player, though the walk goes to a rest spot: a spot more than 1 unit
        // from the player keeps the pet following even once it is there.
        const float d = glm::distance(GetTransform().GetPosition(), p->GetTransform().GetPosition());
        if (d <= kFollowDistance)
            Stop();
        else
            FollowPlayer();
    } else {
        Stop();
    }
    FaceDesiredVelocity(dt);
    if (inFarm && timeToUseSkill >= static_cast<float>(skillCooldown)) {
        timeToUseSkill = 0;
        UseSkill();
    }
}

engine::GameObject* PetBase::NearerRestSpot() const {
    engine::GameObject* first = idlePos.size() > 0 ? idlePos[0].Get() : nullptr;
    engine::GameObject* second = idlePos.size() > 1 ? idlePos[1].Get() : nullptr;
    if (!first || !second) return first ? first : second;
    const glm::vec3 at = GetTransform().GetPosition();
    const float d1 = glm::distance(first->GetTransform().GetPosition(), at);
    const float d2 = glm::distance(second->GetTransform().GetPosition(), at);
    return d1 <= d2 ? first : second;
}

void PetBase::FollowPlayer() {
    if (AgentOn() && navMeshAgent->IsOnNavMesh())
        if (engine::GameObject* spot = NearerRestSpot()) {
            navMeshAgent->SetDestination(spot->GetTransform().GetPosition());
            navMeshAgent->SetStopped(false);
        }
    if (auto* an = animator.Get()) an->SetFloat("Speed", 1);
}

void PetBase::OnEndAttack() {
    AgentBase::OnEndAttack();
    StopAttack();
    // The target can be gone by the time the swing ends; then no damage is dealt and no hit is
    // counted.
    CharacterBase* t = target.Get();
    if (!t || !t->health) return;
    t->health->TakeDamgePet(dmg);
    ++_hitsDealt;
}

void PetBase::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("GymPlace")) RestOn(other.GetGameObject());
}

void PetBase::RestOn(engine::GameObject& place) {
    Stop();
    auto* agent = navMeshAgent.Get();
    // The agent is off while the transform is set, so it does not steer against the move, and
    // takes over again from the new place.
    if (agent) agent->SetEnabled(false);
    GetTransform().SetPosition(place.GetTransform().GetPosition());
    GetTransform().SetRotation(place.GetTransform().GetRotation());
    if (agent) agent->SetEnabled(true);
}

void PetBase::MoveToShop(engine::Transform& shopSpot) {
    GetTransform().SetPosition(shopSpot.GetPosition());
}

void PetBase::ReSpawn() {
    target = nullptr;
    if (auto* agent = navMeshAgent.Get()) agent->SetEnabled(false);
    if (engine::GameObject* p = player.Get()) {
        // Copies local values, so the pet lands beside the player only while both share a parent
        // space; the 0.75 offset runs along that space's Z axis, not the way the player faces.
        GetTransform().localPosition = p->GetTransform().localPosition + glm::vec3(0, 0, kRespawnOffset);
        GetTransform().localRotation = p->GetTransform().localRotation;
    }
    StartCoroutine(EnableAgentNextFrame());
}

engine::Routine PetBase::EnableAgentNextFrame() {
    // Leaves the agent off for a frame, so that it starts from the position ReSpawn has set.
    co_await engine::WaitForNextFrame{};
    if (auto* agent = navMeshAgent.Get()) agent->SetEnabled(true);
}

// Follows the order of choices in PetStep; a target that fell since the last step still reads as
// fighting.
std::string PetBase::StateName() const {
    if (doShow) return "show";
    if (target) return "fighting";
    engine::GameObject* p = player.Get();
    if (!p) return "idle";
    const float d = glm::distance(GetTransform().GetPosition(), p->GetTransform().GetPosition());
    return d <= kFollowDistance ? "resting" : "following";
}

}  // namespace game

namespace game {

std::string PetBase::Describe() const {
    std::ostringstream out;
    // Gives a line such as: Orca fighting dmg 7 hits 3.
    out << GetGameObject().GetName() << " " << StateName() << " dmg " << dmg << " hits " << _hitsDealt;
    return out.str();
}

}  // namespace game
