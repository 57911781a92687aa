/*
 * Holds the enemies of one wave and switches them between waiting, fighting and hidden. Spawn
 * collects them from the child groups, and ResetWave puts them back as visible but disabled with
 * the trigger armed. The avatar entering the trigger, or hitting a waiting enemy, leads to
 * AttackPlayer, which disarms the trigger and sets every group fighting. The boss event hides the
 * enemies through RespawnEnemy.
 */
#include "game/combat/Wave.h"

#include <limits>

#include "game/combat/ChildWave.h"
#include "game/combat/Enemy.h"
#include "game/combat/IStageAvatar.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"

namespace game {

namespace {
// Null when there is no manager or no fighter has registered; ResetWave then leaves the enemies'
// facing alone.
CharacterBase* StagePlayer() {
    WaveManager* wm = WaveManager::Existing();
    return wm ? wm->player.Get() : nullptr;
}
}  // namespace

void Wave::OnEnable() {
    if (auto* evm = Evm()) evm->OnFightBoss.Add(this, &Wave::RespawnEnemy);
}

void Wave::OnDisable() {
    Unsubscribe();
}

void Wave::OnDestroy() {
    Unsubscribe();
}

void Wave::Unsubscribe() {
    if (auto* evm = EventGlobalManager::Existing()) evm->OnFightBoss.Remove(this, &Wave::RespawnEnemy);
}

Enemy* Wave::NearestLivingEnemy(const glm::vec3& from) const {
    float best = std::numeric_limits<float>::max();
    Enemy* nearest = nullptr;
    for (auto& r : enemies) {
        Enemy* e = r.Get();
        if (!e || e->IsDie()) continue;
        float d = glm::distance(e->GetTransform().GetPosition(), from);
        // The strict comparison keeps the earlier enemy in the list when two are equally near.
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

void Wave::Spawn() {
    for (auto& r : childWave) {
        ChildWave* group = r.Get();
        if (!group) continue;
        group->Spawn(enemy);
        // The groups' enemies are appended without clearing the list, so Spawn is meant to run
        // once per wave, as WaveManager::Init does.
        enemies.insert(enemies.end(), group->enemies.begin(), group->enemies.end());
    }
}

void Wave::ResetPosition() {
    for (auto& r : childWave)
        if (ChildWave* group = r.Get()) group->ResetPosition();
}

void Wave::ResetWave() {
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(true);
    ResetPosition();
    CharacterBase* player = StagePlayer();
    for (auto& r : enemies) {
        Enemy* e = r.Get();
        if (!e) continue;
        if (auto* c = colliderTrigger.Get()) c->SetEnabled(true);
        // The enemy is disabled so that it stands idle until the wave engages;
        // StandInFighter::Attack reads this state as not yet roused.
        e->SetEnabled(false);
        e->Respawn();
        // Activation follows Respawn because Respawn is what hides an enemy, as RespawnEnemy
        // relies on.
        e->GetGameObject().SetActive(true);
        if (Health* h = e->health.Get()) h->ReSpawn();
        if (auto* c = e->col.Get()) c->SetEnabled(false);
        if (player) {
            glm::vec3 p = player->GetTransform().GetPosition();
            // Using the wave's own height keeps the avatar's height from tilting the enemy's gaze.
            p.y = GetTransform().GetPosition().y;
            e->GetTransform().LookAt(p);
        }
    }
}

void Wave::RespawnEnemy() {
    // With the trigger off, an avatar moving through this area during the boss fight does not
    // engage the wave.
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(false);
    for (auto& r : enemies)
        if (Enemy* e = r.Get()) e->Respawn();
}

void Wave::AttackPlayer() {
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(false);
    CharacterBase* player = StagePlayer();
    for (auto& r : childWave)
        if (ChildWave* group = r.Get()) group->SetFightState(player);
}

bool Wave::EndWave() const {
    // Empty references are skipped, so an enemy that no longer exists counts as dead and cannot
    // hold up the stage.
    for (auto& r : enemies)
        if (Enemy* e = r.Get(); e && !e->IsDie()) return false;
    return true;
}

bool Wave::CanAttackWave() const {
    auto* c = colliderTrigger.Get();
    return c && c->IsEnabled();
}

void Wave::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    auto* avatar = other.GetGameObject().GetComponent<IStageAvatar>();
    // An avatar without a current wave, such as one fighting the boss, passes through without
    // effect.
    if (!avatar || !avatar->GetCurrentWave()) return;
    // SetTarget picks from the avatar's own current wave; for StandInFighter it also ends the walk
    // to the wave.
    avatar->SetTarget();
    avatar->DrawSword();
    AttackPlayer();
}

}  // namespace game
