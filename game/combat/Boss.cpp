#include "game/combat/Boss.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "game/combat/GameSpeed.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

namespace {
int TotalLv() {
    auto* gm = GameManager::Existing();
    return gm ? gm->data.user.totalLv : 1;
}
}  // namespace

void Boss::Awake() {
    CharacterBase::Awake();
    GetTransform().localPosition += glm::vec3(0, yPosSpawing, 0);
    OnAnimationEvent("OnFootStep", [this](const engine::AnimationEvent&) { OnFootStep(); });
}

void Boss::OnEnable() {
    CharacterBase::OnEnable();
    BindDeath();
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(false);
    if (auto* evm = Evm()) evm->OnPlayerRevive.Add(this, &Boss::OnPlayerRevive);
}

void Boss::OnDisable() {
    CharacterBase::OnDisable();
    if (auto* evm = EventGlobalManager::Existing()) evm->OnPlayerRevive.Remove(this, &Boss::OnPlayerRevive);
}

void Boss::Apear(CharacterBase* newTarget, const glm::vec3& pos) {
    if (auto* gm = GameManager::Existing()) gm->OnBossStage = true;
    engine::Transform& t = GetTransform();
    t.SetPosition({pos.x, t.GetPosition().y, pos.z});
    engine::Ref<CharacterBase> who(newTarget);
    engine::Tween::Move(t, pos, timeApear)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([this, who, ref = engine::Ref<Boss>(this)] {
            if (!ref) return;
            if (auto* a = navMeshAgent.Get()) a->SetEnabled(true);
            CameraManager::ShakeCamera(6, 2 / CurrentGameSpeed());
            if (!apearEffect.name.empty())
                PoolHelper::Spawn(apearEffect, GetTransform().GetPosition(), glm::quat(1, 0, 0, 0));
            AudioAssistant::Shot(TypeSound::EnemyHitGround);
            target = who;
        });
}

void Boss::Attack() {
    CharacterBase::Attack();
    // Faster with every swing, up to the caps, for the rest of the fight.
    timeBetweenAttacks -= 0.01f;
    if (auto* an = animator.Get()) an->speed = std::min(an->speed + 0.1f, kMaxAnimatorSpeed);
    timeBetweenAttacks = std::max(timeBetweenAttacks, kMinTimeBetweenAttacks);
    newTimeBetweenAttack = timeBetweenAttacks / CurrentGameSpeed();
    if (auto* an = animator.Get()) an->SetInteger("AttackIndex", _attackIndex);
    _attackIndex = (_attackIndex + 1) % kAttackAnimations;
}

void Boss::OnStartAttack(int /*index*/) {
    AudioAssistant::Shot(TypeSound::EnemyAttack);
}

void Boss::OnEndAttack() {
    CharacterBase* t = target.Get();
    if (!t || t->IsImmortal() || !t->health) return;
    t->health->TakeDamage(dmg, false, true);
    if (t->health->currentHealth <= 0) {
        StopAttack();
        if (auto* an = animator.Get()) an->SetTrigger("Win");
        target = nullptr;
        UpdateSpeed(CurrentGameSpeed());
    }
}

void Boss::OnPlayerRevive() {
    if (auto* an = animator.Get()) {
        an->speed = 1;
        an->ResetTrigger("StopAttack");
        an->SetTrigger("Attack");
    }
}

void Boss::Dead() {
    if (auto* gm = GameManager::Existing()) gm->OnBossStage = false;
    const int totalLv = TotalLv();
    glm::vec3 screen(0.0f);
    engine::Engine& e = GetEngine();
    if (auto* cam = engine::Camera::Main(e))
        screen = cam->WorldToScreenPoint(GetTransform().GetPosition(),
                                         static_cast<float>(e.GetPlatform().screenWidth),
                                         static_cast<float>(e.GetPlatform().screenHeight));
    auto* evm = Evm();
    if (evm) evm->OnClaimGem3D.Dispatch(2 * totalLv + 3, screen);
    AnalyticManager::LogEvent(AnalyticEvent::BossClear, AnalyticParam::level, std::to_string(totalLv));
    if (evm) evm->OnCompleteLevel.Dispatch();
    CharacterBase::Dead();
}

void Boss::OnEndDeath() {
    CharacterBase::OnEndDeath();
    CameraManager::ShakeCamera(5, 0.25f);
}

void Boss::Respawn() {
    if (auto* an = animator.Get()) an->SetTrigger("Default");
    GetGameObject().SetActive(false);
    if (auto* h = health.Get()) h->ReSpawn();
}

}  // namespace game
