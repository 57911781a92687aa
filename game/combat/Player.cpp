/*
 * Runs the avatar through a stage with a shared busy flag, a hold state and two walking flags.
 * Once it has emerged, SetWave asks the wave manager for a wave and Update walks there until
 * SetTarget clears the walking flag; then the base class's Update takes over. Each kill event
 * picks the next target or, when the wave has ended, drops it and asks for another after a pause.
 * When no wave is left, SetWave sends the boss event, which comes back to MoveToBossPos. Health
 * and damage are derived from the saved stats and multipliers, and are worked out again on a
 * revive.
 */
#include "game/combat/Player.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/tween/Tween.h"
#include "game/combat/Boss.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/GameSpeed.h"
#include "game/combat/PetBase.h"
#include "game/combat/PlayerItem.h"
#include "game/combat/PopupDie.h"
#include "game/combat/PopupRevive.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/framework/QVDebug.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/utils/PoolHelper.h"
#include "game/hud/PlayScreen.h"

namespace game {

namespace {
struct UsingSkillSlot {
    bool value = false;
};
// The flag belongs to the engine's singleton state, not to an avatar, so a new avatar finds
// whatever value the last one left. Without an engine it reads as false and writes are dropped.
UsingSkillSlot* SkillSlot() {
    auto* e = engine::Engine::Current();
    return e ? &e->SingletonState<UsingSkillSlot>() : nullptr;
}
void PlayMusic(const std::string& track) {
    if (auto* audio = AudioAssistant::Instance()) audio->PlayMusic(track, 0.3f, 0);
}
}  // namespace

bool Player::UsingSkill() {
    auto* s = SkillSlot();
    return s && s->value;
}

void Player::SetUsingSkill(bool value) {
    if (auto* s = SkillSlot()) s->value = value;
}

bool Player::CanCast() const {
    return _hold == PlayerHold::None && !IsDie();
}

void Player::OnEndSkill() {
    // The gate, a win and a death raise the same flag as a cast. Without this test, a cast that
    // ends during one of them would clear it too early.
    if (_hold != PlayerHold::None) return;
    SetUsingSkill(false);
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(true);
}

void Player::Awake() {
    CharacterBase::Awake();
    OnAnimationEvent("OnJumpAttack", [this](const engine::AnimationEvent&) { OnJumpAttack(); });
    OnAnimationEvent("OnFootStep", [this](const engine::AnimationEvent&) { OnFootStep(); });
}

void Player::OnEnable() {
    CharacterBase::OnEnable();
    playerItem = engine::Ref<PlayerItem>(GetComponent<PlayerItem>());
    capsuleCollier = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    BindDeath();
    if (auto* evm = Evm()) {
        evm->OnUpdatePlayerInformation.Add(this, &Player::UpgradePlayerInfor);
        evm->OnChangePowerMul.Add(this, &Player::X2Power);
        evm->OnFightBoss.Add(this, &Player::MoveToBossPos);
        evm->OnKillEnemy.Add(this, &Player::SetNewTarget);
        evm->OnCompleteLevel.Add(this, &Player::Win);
    }
    if (auto* wm = WaveManager::Existing()) wm->player = engine::Ref<CharacterBase>(this);
    SetHealth();
    RefreshDamage();
    if (auto* gm = Gm()) criticalChance = gm->data.playerData.criticalChance;
    // Frozen while it comes out of the gate.
    _hold = PlayerHold::Emerging;
    // While this is set, Update does nothing but stop the agent. OnSetCanMove clears it after the
    // delay, unless upgradeState is set or another hold has begun by then.
    SetUsingSkill(true);
    engine::Ref<Player> self(this);
    engine::Tween::DelayedCall(*this, kCanMoveDelay, [self] {
        // The home button may have destroyed the avatar in the meantime.
        if (Player* p = self.Get()) p->OnSetCanMove();
    }).SetUnscaled();
}

void Player::OnDisable() {
    CharacterBase::OnDisable();
    Unsubscribe();
}

void Player::OnDestroy() {
    CharacterBase::OnDestroy();
    Unsubscribe();
}

void Player::Unsubscribe() {
    auto* evm = EventGlobalManager::Existing();
    if (!evm) return;
    evm->OnUpdatePlayerInformation.Remove(this, &Player::UpgradePlayerInfor);
    evm->OnChangePowerMul.Remove(this, &Player::X2Power);
    evm->OnFightBoss.Remove(this, &Player::MoveToBossPos);
    evm->OnKillEnemy.Remove(this, &Player::SetNewTarget);
    evm->OnCompleteLevel.Remove(this, &Player::Win);
}

void Player::SetHealth() {
    auto* gm = Gm();
    if (Health* h = health.Get(); h && gm)
        h->SetHealth(gm->data.playerData.health * gm->data.user.multiplierArmor);
}

void Player::RefreshDamage() {
    auto* gm = Gm();
    if (!gm) return;
    // Rounding up comes before the power multiplier, so a boost doubles the rounded figure: a
    // damage of 10.5 with a weapon multiplier of 1 gives 11, and 22 at power 2.
    dmg = std::ceil(gm->data.playerData.damage * gm->data.user.multiplierWeapon) * gm->GetPowerMul();
    ShowPowerEffect(gm->GetPowerMul());
}

void Player::SetPetTarget(CharacterBase* petTarget) {
    if (PetBase* p = pet.Get()) p->SetTarget(petTarget);
}

void Player::ShowPowerEffect(int powerMul) {
    if (auto* fx = powerEffect.Get()) fx->SetActive(powerMul == 2);
}

void Player::OnSetCanMove() {
    // Only the gate's hold is lifted here; a win or a death during the delay keeps its own.
    if (_hold == PlayerHold::Emerging) _hold = PlayerHold::None;
    if (upgradeState) return;
    SetWave();
    if (_hold == PlayerHold::None) SetUsingSkill(false);
}

Boss* Player::StageBoss() const {
    WaveManager* wm = WaveManager::Existing();
    return wm ? wm->boss.Get() : nullptr;
}

bool Player::TargetIsBoss() const {
    Boss* b = StageBoss();
    return b && target.Get() == static_cast<CharacterBase*>(b);
}

void Player::SetWave() {
    // With moveToBoss set, Update is already heading for the boss spot, so no wave is requested.
    if (moveToBoss) return;
    WaveManager* wm = WaveManager::Existing();
    if (!wm) return;
    currentWave = engine::Ref<Wave>(wm->GetNextWave(GetTransform().GetPosition()));
    if (currentWave) {
        _moveToWavePoint = true;
        return;
    }
    // No wave is left, so the boss fight begins. MoveToBossPos makes the boss the target, and a
    // later call then stops here instead of restarting the music and sending the event again.
    if (TargetIsBoss()) return;
    PlayMusic("Boss Fight");
    if (auto* evm = Evm()) evm->OnFightBoss.Dispatch();
}

void Player::Update() {
    const float dt = GetEngine().GetTime().deltaTime;
    // The order of the branches sets their priority: the busy flag suspends everything below,
    // healing included, and either walk keeps the base class's Update from running.
    if (UsingSkill()) {
        if (AgentOn()) navMeshAgent->Stop();
        return;
    }
    _countTimeHeal += dt;
    // The interval shrinks with the game speed: with 1 second and speed 2, a heal is due after 0.5
    // counted seconds. The counter restarts at zero, so any excess is dropped.
    if (_countTimeHeal >= timeToAutoHeal / CurrentGameSpeed() && !IsDie()) {
        _countTimeHeal = 0;
        HealPerSecond();
    }
    if (_moveToWavePoint) {
        if (Wave* w = currentWave.Get()) WalkTo(w->GetTransform().GetPosition(), dt);
        return;
    }
    if (moveToBoss) {
        WaveManager* wm = WaveManager::Existing();
        if (auto* spot = wm ? wm->bossTrans.Get() : nullptr) WalkTo(spot->GetTransform().GetPosition(), dt);
        return;
    }
    CharacterBase::Update();
}

void Player::WalkTo(const glm::vec3& destination, float dt) {
    // A destination is given only to an agent that is on and standing on the mesh; the walk
    // animation and the turning go on regardless.
    if (AgentOn() && navMeshAgent->IsOnNavMesh()) {
        navMeshAgent->SetDestination(destination);
        navMeshAgent->SetStopped(false);
    }
    if (auto* an = animator.Get()) an->SetFloat("Speed", 1);
    FaceDesiredVelocity(dt);
}

void Player::HealPerSecond() {
    auto* gm = Gm();
    if (Health* h = health.Get(); h && gm)
        h->Heal(gm->data.playerData.healPerSecond * gm->data.user.multiplierArmor);
}

void Player::SetTarget() {
    // The walk ends even if no target is found below. A boss target is kept, and if the wave has
    // no living enemy the previous target stays as it was.
    _moveToWavePoint = false;
    Wave* w = currentWave.Get();
    if (TargetIsBoss() || !w || w->enemies.empty()) return;
    if (Enemy* nearest = w->NearestLivingEnemy(GetTransform().GetPosition()))
        target = engine::Ref<CharacterBase>(nearest);
}

void Player::DrawSword() {
    if (auto* item = playerItem.Get()) item->DrawSword();
}

void Player::EngageBoss() {
    moveToBoss = false;
    if (Boss* b = StageBoss()) target = engine::Ref<CharacterBase>(b);
}

void Player::Attack() {
    CharacterBase::Attack();
    if (auto* gm = Gm()) {
        auto& tutorial = gm->data.tutorialData;
        // Sent on the first attack made while skillUnlock is exactly 1. The tutorial flag is set
        // before the dispatch, so later attacks skip it.
        if (!tutorial.firstUseSkill && gm->data.skillData.skillUnlock == 1) {
            tutorial.firstUseSkill = true;
            if (auto* evm = Evm()) evm->OnTutorialSkill.Dispatch();
        }
    }
    if (PetBase* p = pet.Get(); p && p->GetTarget() != target.Get()) p->SetTarget(target.Get());
    if (auto* an = animator.Get()) an->SetInteger("AttackIndex", _attackIndex);
    // The animator gets the index before it advances, so the swings run 0, 1, 2 and then 0 again.
    _attackIndex = (_attackIndex + 1) % 3;
    auto* enemy = dynamic_cast<Enemy*>(target.Get());
    // The wave is called on only when the target is an Enemy that has no target of its own yet;
    // one that is already fighting leaves the wave alone.
    if (enemy && !enemy->GetTarget())
        if (Wave* w = currentWave.Get()) w->AttackPlayer();
}

void Player::OnStartAttack(int index) {
    if (auto* cfg = ConfigManager::Existing()) {
        const auto& effects = cfg->templatesConfig.normalAttackEffect;
        if (index >= 0 && index < static_cast<int>(effects.size()) && !effects[index].name.empty())
            PoolHelper::Spawn(effects[static_cast<size_t>(index)], GetTransform().GetPosition(),
                              GetTransform().GetRotation());
    }
    // Relies on three slash sounds standing in a row in TypeSound: index 2 plays the one two
    // places after Slash1. Other indexes are silent.
    if (index >= 0 && index < 3)
        AudioAssistant::Shot(static_cast<TypeSound>(static_cast<int>(TypeSound::Slash1) + index));
}

void Player::OnEndAttack() {
    AudioAssistant::Shot(TypeSound::Button);
    CharacterBase* t = target.Get();
    auto* gm = Gm();
    // The target is read at the end of the swing, so one lost since the start takes no damage,
    // though the sound has already played.
    if (!t || !t->health || !gm) return;
    const bool critical = gm->GetProbability(criticalChance);
    // With dmg 100 and a critical multiplier of 1.5, a critical hit deals 150. The stored dmg is
    // left unchanged.
    const double damage = critical ? dmg * gm->data.user.multiplierCritDmg : dmg;
    t->health->TakeDamage(damage, critical, true);
}

void Player::OnJumpAttack() {
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(false);
    engine::GameObject* model = GetTransform().GetChild(0);
    if (!model) return;
    const float speed = CurrentGameSpeed();
    engine::Ref<Player> self(this);
    engine::Ref<engine::GameObject> modelRef(model);
    // Only the first child, the model, is lifted; the avatar's own transform stays where it is.
    // The tweens ignore the time scale, so each leg is divided by the game speed by hand: at speed
    // 2 the rise takes 0.065 seconds. The agent was switched off above and comes back when the
    // descent completes.
    engine::Tween::MoveLocalY(model->GetTransform(), kJumpHeight, 0.13f / speed)
        .SetUnscaled()
        .OnComplete([self, modelRef, speed] {
            engine::GameObject* m = modelRef.Get();
            if (!m || !self) return;
            engine::Tween::MoveLocalY(m->GetTransform(), 0, 0.1f / speed).SetUnscaled().OnComplete([self] {
                if (Player* p = self.Get())
                    if (auto* a = p->navMeshAgent.Get()) a->SetEnabled(true);
            });
        });
}

void Player::OnFootStep() {
    AudioAssistant::Shot(TypeSound::FootStep);
}

void Player::SetNewTarget() {
    Wave* w = currentWave.Get();
    // MoveToBossPos empties currentWave, so kill events during the boss fight change nothing here.
    if (!w) return;
    if (!w->EndWave()) {
        SetTarget();
        return;
    }
    // The wave and both targets are cleared before the pause, so neither the avatar nor its pet
    // holds on to the finished wave while waiting.
    currentWave = nullptr;
    target = nullptr;
    SetPetTarget(nullptr);
    StopAttack();
    StartCoroutine(NextWaveSoon());
}

engine::Routine Player::NextWaveSoon() {
    co_await engine::WaitForSeconds{kNextWaveDelay / CurrentGameSpeed()};
    // The sword is put away before SetWave, because SetWave may send the boss event at once, and
    // MoveToBossPos draws it again.
    if (auto* item = playerItem.Get()) item->StoreSword();
    SetWave();
}

void Player::MoveToBossPos() {
    currentWave = nullptr;
    target = nullptr;
    // Needed because currentWave is now empty: with the flag still set, Update would return from
    // its wave branch every frame and the fight would not start.
    _moveToWavePoint = false;
    DrawSword();
    Boss* boss = StageBoss();
    if (!boss) return;
    // Turning the facing direction by 45 degrees about the vertical axis puts the boss diagonally
    // ahead, 2.5 units away, rather than straight in front.
    glm::vec3 forward = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) * GetTransform().Forward();
    boss->Apear(this, GetTransform().GetPosition() + kBossDropDistance * forward);
    target = engine::Ref<CharacterBase>(boss);
    SetPetTarget(boss);
}

// Scales the present dmg instead of working it out again, so it expects real changes: a 1 must
// follow a 2. RefreshDamage already includes the current multiplier.
void Player::X2Power(int powerMul) {
    ShowPowerEffect(powerMul);
    if (powerMul == 1) dmg /= 2;
    if (powerMul == 2) dmg *= 2;
}

void Player::UpgradePlayerInfor() {
    if (!upgradeEffect.name.empty()) {
        if (engine::Transform* fx = PoolHelper::Spawn(upgradeEffect, &GetGameObject())) {
            // The effect is spawned under the avatar, so a zero local offset and the identity
            // rotation (w comes first in glm::quat) set it on the avatar's origin.
            fx->localPosition = glm::vec3(0.0f);
            fx->localRotation = glm::quat(1, 0, 0, 0);
        }
    }
    RefreshDamage();
    auto* gm = Gm();
    if (!gm) return;
    if (Health* h = health.Get())
        h->UpdateMaxHealth(gm->data.playerData.health * gm->data.user.multiplierArmor);
    criticalChance = gm->data.playerData.criticalChance;
}

void Player::Win() {
    target = nullptr;
    SetPetTarget(nullptr);
    if (auto* an = animator.Get()) an->SetTrigger("Win");
    // The hold goes with the flag: the flag stops Update, while the hold makes CanCast refuse and
    // keeps OnEndSkill from clearing the flag.
    _hold = PlayerHold::Won;
    SetUsingSkill(true);
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.bossActive = true;
    // Copies the stats as they stood at the win, before the save, so that they are stored with it.
    gm->data.playerData.preDamage = gm->data.playerData.damage;
    gm->data.playerData.preHealth = gm->data.playerData.health;
    Database::SaveData(GetEngine(), gm->data);
    if (gm->data.user.totalLv > 1) StartCoroutine(AttractSoon());
}

engine::Routine Player::AttractSoon() {
    co_await engine::WaitForSeconds{kAttractDelay};
    GetEngine().GetLog().Info("Attract");
    if (auto* cm = CharacterManager::Existing()) cm->AttractPlayerInFarm();
}

void Player::Dead() {
    // Set before the base class's handling, so that anything it sets off already finds casting
    // refused.
    _hold = PlayerHold::Dead;
    CharacterBase::Dead();
    if (auto* fx = effect.Get()) fx->SetActive(false);
    SetPetTarget(nullptr);
}

void Player::OnEndDeath() {
    auto* gm = Gm();
    const int totalLv = gm ? gm->data.user.totalLv : 1;
    AnalyticManager::LogEvent(AnalyticEvent::Die, AnalyticParam::level, std::to_string(totalLv));
    SetUsingSkill(true);
    // The agent and the collider both go off here, but come back separately: AfterDeath enables
    // the agent after the wait, and Revive enables the collider.
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(false);
    if (auto* c = capsuleCollier.Get()) c->SetEnabled(false);
    QVDebug::Log("OnEndDeath");
    if (auto* evm = Evm()) evm->OnPlayerDead.Dispatch();
    StartCoroutine(AfterDeath());
}

engine::Routine Player::AfterDeath() {
    co_await engine::WaitForSeconds{timeToReSpawn};
    // The respawn wait is over: the freeze lifts (the avatar stays down until a revive).
    SetUsingSkill(false);
    if (auto* a = navMeshAgent.Get()) a->SetEnabled(true);
    auto* gm = Gm();
    const int totalLv = gm ? gm->data.user.totalLv : 1;
    // At total level 1 there is no popup: the stage scene is loaded again straight away. On later
    // levels the revive popup comes first if it may be shown, with the death popup as its
    // callback.
    if (totalLv == 1) {
        AnalyticManager::LogEvent(AnalyticEvent::WaveStart, AnalyticParam::level, std::to_string(totalLv));
        if (auto* loading = LoadingManager::Instance())
            loading->LoadScene(static_cast<SceneIndex>(gm ? gm->GetCurrentLevel() : 5),
                               [] { PlayScreen::Show(); });
    } else if (PopupRevive::CanShowPopupRevive()) {
        PopupRevive::Show([] { PopupDie::Show(); });
    } else {
        PopupDie::Show();
    }
}

void Player::Revive() {
    if (auto* an = animator.Get()) an->SetTrigger("Default");
    if (auto* c = capsuleCollier.Get()) c->SetEnabled(true);
    SetHealth();
    if (Health* h = health.Get()) h->ReSpawn();
    BindDeath();
    _hold = PlayerHold::None;
    // The fight resumes with the boss on both sides: it becomes the avatar's target and the avatar
    // becomes its target. Without a boss the target is empty.
    Boss* boss = StageBoss();
    target = engine::Ref<CharacterBase>(boss);
    if (boss) boss->target = engine::Ref<CharacterBase>(this);
    // Rebuilds dmg from the saved stats and the current power multiplier, so nothing carries over
    // from before the death.
    RefreshDamage();
    if (auto* evm = Evm()) evm->OnPlayerRevive.Dispatch();
    engine::Ref<Player> self(this);
    engine::Tween::DelayedCall(*this, kReviveMusicDelay, [self] {
        if (self) PlayMusic("Boss Fight");
    }).SetUnscaled();
}

}  // namespace game
