/*
 * Switches the girl between patrolling and following the avatar, depending on the saved heart
 * count. Start clears hearts that have run out and schedules FindPlayer, which starts the patrol
 * unless she is a lover with a player to follow. Update tests IsLover every frame, so a change in
 * hearts takes effect without a restart. The sense callbacks handle the date offer and the heart
 * effect separately from her movement.
 */
#include "game/hub/NPCGirl.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"

namespace game {

bool NPCGirl::IsLover() {
    auto* gm = GameManager::Existing();
    return gm && gm->data.user.heartNum >= kLoverHearts;
}

int NPCGirl::TimeFromLastDate() {
    auto* gm = GameManager::Existing();
    if (!gm) return 0;
    // An hour after a date this leaves 86400 - 3600 = 82800; after 25 hours it gives -3600. The
    // clamp keeps the result between -86400 and 172800, which fits an int.
    const int64_t since =
        engine::DateTime::WholeSecondsBetween(gm->GetEngine().Clock().Now(), gm->data.user.lastDateNPC);
    // A stamp never set lies ages back: clamp before narrowing, so the day reads as long over.
    return static_cast<int>(kNoDateSeconds - std::clamp<int64_t>(since, -kNoDateSeconds, 2 * kNoDateSeconds));
}

// Writes the save only when there are hearts to lose.
void NPCGirl::CheckTimeNoDate() {
    auto* gm = Gm();
    if (!gm || TimeFromLastDate() > 0) return;
    if (gm->data.user.heartNum == 0) return;
    gm->data.user.heartNum = 0;
    Database::SaveData();
}

// Replaces the base Start rather than calling it, so no walk is scheduled until FindPlayer has
// looked for the avatar.
void NPCGirl::Start() {
    SetupPatrol();
    CheckTimeNoDate();
    engine::Ref<NPCGirl> self(this);
    _wait = engine::Tween::DelayedCall(*this, kFindPlayerDelay, [self] {
                if (auto* g = self.Get()) g->FindPlayer();
            }).SetUnscaled();
}

void NPCGirl::FindPlayer() {
    _player = engine::Ref<engine::GameObject>(CharacterManager::GetCurrentPlayer());
    if (!_player || !IsLover()) GoToNextWaypoint(0);
}

void NPCGirl::Update() {
    NPCPatrol::Update();
    if (IsLover() && _player) FollowPlayer();
}

void NPCGirl::FollowPlayer() {
    engine::GameObject* player = _player.Get();
    auto* agent = Agent();
    if (!player || !agent || !agent->IsEnabled()) return;
    const glm::vec3 at = player->GetTransform().GetPosition();
    // The destination is renewed every frame because the avatar moves. Within 1.7 units she stops
    // instead of pushing into it.
    if (glm::distance(GetTransform().GetPosition(), at) > kFollowDistance) {
        SetMove(true);
        agent->SetDestination(at);
    } else {
        StandStill();
    }
}

// The distance at the moment of entry decides: at 1.2 units she offers the date and returns, at
// 2.5 she shows her hearts, provided she has at least one.
void NPCGirl::OnSenseEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    auto* gm = Gm();
    const float distance = glm::distance(GetTransform().GetPosition(), other.GetTransform().GetPosition());
    if (distance <= kInteractDistance && !_interract) {
        _interract = true;
        if (auto* evm = Evm()) evm->OnInteractGirlNPC.Dispatch(true);
        if (gm) gm->spawn = other.GetTransform().GetPosition();
        return;
    }
    if (!_canActive || !gm || gm->data.user.heartNum < 1) return;
    // Blocks another heart display until both timers below have run: 2 s of effect plus 3 s of
    // rest with the default times.
    _canActive = false;
    if (auto* fx = heartEffect.Get()) fx->Play();
    if (auto* icon = iconlocation.Get()) icon->SetActive(false);
    engine::Ref<NPCGirl> self(this);
    _wait = engine::Tween::DelayedCall(*this, timeToDeactive, [self] {
        NPCGirl* g = self.Get();
        if (!g) return;
        if (auto* fx = g->heartEffect.Get()) fx->Stop();
        if (auto* icon = g->iconlocation.Get()) icon->SetActive(true);
        g->_wait = engine::Tween::DelayedCall(*g, g->timeToRespawn, [self] {
            if (auto* n = self.Get()) n->_canActive = true;
        });
    });
}

void NPCGirl::OnSenseExit(engine::Collider& other) {
    // The exit is announced only after an entry that was announced, so listeners get true and
    // false in pairs.
    if (!other.GetGameObject().CompareTag("Player") || !_interract) return;
    _interract = false;
    if (auto* evm = Evm()) evm->OnInteractGirlNPC.Dispatch(false);
}

}  // namespace game
