/*
 * Takes one enemy object through repeated lives: Respawn opens a life, Dead ends it with a thrown
 * arc, and EndDeathArc hands over to the base class's death. A life counter ties them together,
 * because an arc remembers the number it began under and its completion is ignored once that
 * number has moved on. During the arc the animator and agent are off and the model may hang under
 * the head pivot, so whichever of Respawn and EndDeathArc comes first has to undo that.
 */
#include "game/combat/Enemy.h"

#include "engine/camera/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

namespace {
// The arc's waypoints in the enemy's own frame at the moment it dies (+z is its front).
constexpr glm::vec3 kArc[] = {{0, 2, -0.75f}, {0, 0, -2.25f}, {0, 1, -2.45f}, {0, 0, -3}};
}  // namespace

void Enemy::Awake() {
    CharacterBase::Awake();
    OnAnimationEvent("OnFootStep", [this](const engine::AnimationEvent&) { OnFootStep(); });
}

void Enemy::OnEnable() {
    CharacterBase::OnEnable();
    rg = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (auto* a = navMeshAgent.Get()) a->SetAsleep(false);
}

void Enemy::OnDisable() {
    CharacterBase::OnDisable();
    if (auto* a = navMeshAgent.Get()) a->SetAsleep(true);
}

void Enemy::Respawn() {
    // Raised before the cleanup: InDeathArc compares this number with the arc's, so it reads false
    // from here on, and a late completion from the old sequence no longer matches.
    ++_life;
    if (_inArc) {
        // A death still flying from the previous life ends here, with the body put back together.
        engine::Tween::KillTweensOf(GetTransform());
        if (auto* h = head.Get()) engine::Tween::KillTweensOf(h->GetTransform());
        RestoreModel();
        _inArc = false;
    }
    if (auto* skin = GetSkin()) skin->GetGameObject().SetActive(true);
    // Dead unbinds the handler, so a new life has to bind it again or its death would go
    // unreported.
    BindDeath();
    target = nullptr;
    if (auto* an = animator.Get()) {
        an->SetEnabled(true);
        an->SetTrigger("Default");
    }
    GetGameObject().SetActive(false);
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(true);
    if (!spawnAndDisEffect.name.empty())
        PoolHelper::Spawn(spawnAndDisEffect, GetTransform().GetPosition() + glm::vec3(0, 0.5f, 0),
                          glm::quat(1, 0, 0, 0));
}

void Enemy::OnEndAttack() {
    CharacterBase* t = target.Get();
    if (!t || t->IsImmortal() || !t->health) return;
    t->health->TakeDamage(dmg, false, true);
    // Health is read back after the blow: a kill stops the attack and drops the target, so a later
    // swing returns at the check above.
    if (t->health->currentHealth <= 0) {
        StopAttack();
        target = nullptr;
    }
}

void Enemy::OnStartAttack(int /*index*/) {
    AudioAssistant::Shot(TypeSound::EnemyAttack);
}

void Enemy::OnFootStep() {
    AudioAssistant::Shot(TypeSound::EnemyMove);
}

void Enemy::Dead() {
    // A hit during the fall finds nothing bound; this guard also keeps a second call from
    // restarting the arc.
    if (InDeathArc()) return;
    UnbindDeath();
    if (auto* evm = Evm()) evm->OnKillEnemy.Dispatch();
    if (auto* gm = GameManager::Existing()) gm->data.user.enemyKilled += 1;
    // With the agent off and the velocity cleared, the arc's tweens are left to move the body.
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(false);
    if (auto* body = rg.Get()) body->velocity = glm::vec3(0.0f);
    StartDeathArc();
    DropGem();
}

void Enemy::DropGem() {
    int draw = GetEngine().Rng().Range(0, 100);
    // The strict comparison makes the default 10 pass for draws 0 to 9 and fail from 10 up; a
    // percentage of 0 never drops.
    if (!(_percentDropGem > static_cast<float>(draw))) return;
    glm::vec3 screen(0.0f);
    engine::Engine& e = GetEngine();
    if (auto* cam = engine::Camera::Main(e))
        screen = cam->WorldToScreenPoint(GetTransform().GetPosition(),
                                         static_cast<float>(e.GetPlatform().screenWidth),
                                         static_cast<float>(e.GetPlatform().screenHeight));
    if (auto* evm = Evm()) evm->OnClaimGem3D.Dispatch(1, screen);
}

void Enemy::StartDeathArc() {
    if (auto* an = animator.Get()) an->SetEnabled(false);
    engine::Transform& self = GetTransform();
    _model = engine::Ref<engine::GameObject>(self.GetChild(0));
    engine::GameObject* pivot = head.Get();
    if (pivot) {
        // Rotation and parent are saved before the spin and the reparenting change them. The
        // model's way back is recorded as the pivot's parent.
        _headRotation = pivot->GetTransform().localRotation;
        _modelParent = engine::Ref<engine::GameObject>(pivot->GetTransform().GetParent());
        if (auto* m = _model.Get(); m && m != pivot) m->GetTransform().SetParent(pivot);
        // The spin loops without end and has to be killed by hand. With forceTime 0.4 a turn takes
        // 0.9 s while the four legs of 0.2 s last 0.8 s, so the body lands just short of a full
        // turn.
        engine::Tween::RotateLocal(pivot->GetTransform(), {-360.0f, 0, 0}, 0.1f + 2 * forceTime,
                                   engine::RotateMode::Add)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    _inArc = true;
    _arcLife = _life;
    const uint64_t life = _life;
    auto seq = engine::Sequence::Create(GetEngine());
    // The waypoints become world positions here, in the frame of the moment of death, so the later
    // legs do not shift as the body moves.
    for (const glm::vec3& p : kArc)
        seq.Append(
            engine::Tween::Move(self, glm::vec3(self.LocalToWorld() * glm::vec4(p, 1.0f)), forceTime * 0.5f));
    seq.SetTarget(&GetGameObject()).SetUnscaled().OnComplete([this, life, ref = engine::Ref<Enemy>(this)] {
        if (ref) EndDeathArc(life);
    });
}

// Call this after the spin tween is killed, or the spin would turn the pivot away again. If the
// saved parent is gone, the model goes under the enemy itself.
void Enemy::RestoreModel() {
    engine::GameObject* pivot = head.Get();
    if (pivot) pivot->GetTransform().localRotation = _headRotation;
    engine::GameObject* m = _model.Get();
    if (m && m != pivot) {
        engine::GameObject* back = _modelParent.Get() ? _modelParent.Get() : &GetGameObject();
        m->GetTransform().SetParent(back);
        // StartDeathArc takes child 0 as the model, so under the enemy itself it has to come back
        // in first place.
        m->GetTransform().SetAsFirstSibling();
    }
}

void Enemy::EndDeathArc(uint64_t life) {
    // An arc from an earlier life: the wave has already respawned or hidden this enemy.
    if (life != _life || !_inArc) return;
    // Cleared before BaseDead, so whatever that call sets off already sees the arc as over.
    _inArc = false;
    engine::Tween::KillTweensOf(GetTransform());
    if (auto* h = head.Get()) engine::Tween::KillTweensOf(h->GetTransform());
    RestoreModel();
    if (auto* an = animator.Get()) an->SetEnabled(true);
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(true);
    BaseDead();
}

void Enemy::OnEndDeath() {
    // Only the death of this life removes the body.
    if (!IsDie()) return;
    CharacterBase::OnEndDeath();
}

}  // namespace game
