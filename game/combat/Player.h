// The avatar in a stage: fights by itself with a three-step sword combo from the saved stats, heals
// over time, walks from wave to wave, meets the boss, and handles winning and dying.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/IStageAvatar.h"
#include "game/combat/Wave.h"

namespace game {

class Boss;
class PetBase;
class PlayerItem;

// Why the avatar stands still besides a skill cast. Only the avatar itself lifts these; the skill
// caster's end of a cast does not.
enum class PlayerHold { None, Emerging, Won, Dead };

class Player : public CharacterBase, public IStageAvatar {
public:
    static constexpr float kCanMoveDelay = 1.0f;  // real seconds after creation
    static constexpr float kNextWaveDelay = 0.7f;
    static constexpr float kAttractDelay = 4.0f;  // scaled seconds after a win
    static constexpr float kBossDropDistance = 2.5f;
    static constexpr float kJumpHeight = 1.45f;
    static constexpr float kReviveMusicDelay = 1.0f;

    float timeToReSpawn = 2.0f;
    engine::Ref<PlayerItem> playerItem;
    engine::Ref<engine::Collider> capsuleCollier;
    engine::Template upgradeEffect;  // an empty name means none
    float timeToAutoHeal = 1.0f;
    float criticalChance = 0;  // percent
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> powerEffect;
    engine::Ref<Wave> currentWave;  // the wave handed out to the avatar, or none
    bool upgradeState = false;
    std::vector<engine::Ref<engine::GameObject>> petPos;
    engine::Ref<PetBase> pet;  // linked by the character manager
    bool moveToBoss = false;

    // The skill caster's busy flag, one per run: while set the avatar only stands.
    static bool UsingSkill();
    static void SetUsingSkill(bool value);

    // Whether a cast, a skill event or an auto-cast may run now: not while the avatar emerges from
    // the gate, after the stage is won (and so while the gate pulls it in) or while it is dead.
    bool CanCast() const;
    // The end of a cast: the avatar may move again, unless it is held by the gate, a win or a death.
    void OnEndSkill();
    PlayerHold Hold() const { return _hold; }

    Wave* GetCurrentWave() const override { return currentWave.Get(); }
    void SetTarget() override;
    void DrawSword() override;
    void EngageBoss() override;

    void SetWave();
    void SetNewTarget();
    void Attack() override;
    void OnStartAttack(int index) override;
    void OnEndAttack() override;
    void OnJumpAttack();
    void OnFootStep();
    void MoveToBossPos();
    void X2Power(int powerMul);
    void UpgradePlayerInfor();
    void Win();
    void Dead() override;
    void OnEndDeath() override;
    void Revive();
    void HealPerSecond();
    void OnSetCanMove();
    void SetHealth();
    int AttackIndex() const { return _attackIndex; }
    bool MovingToWave() const { return _moveToWavePoint; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Unsubscribe();
    void RefreshDamage();
    void SetPetTarget(CharacterBase* petTarget);
    void ShowPowerEffect(int powerMul);
    void WalkTo(const glm::vec3& destination, float dt);
    Boss* StageBoss() const;
    bool TargetIsBoss() const;
    engine::Routine NextWaveSoon();
    engine::Routine AttractSoon();
    engine::Routine AfterDeath();

    int _attackIndex = 0;
    float _countTimeHeal = 0;
    bool _moveToWavePoint = false;
    PlayerHold _hold = PlayerHold::Emerging;
};

}  // namespace game
