// The stage avatar's skill casts: the skill signal puts the animator into the slot's skill state,
// and the clip's events spawn the effect, move the avatar and end the cast.
#pragma once

#include <vector>

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "game/core/config/SkillType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class Player;
class PlayerItem;
struct Skill;

class PlayerSkill : public QVBehaviour, public engine::AnimationEventListener {
public:
    static constexpr int kSlots = 5;
    static constexpr float kDashWait = 0.15f;  // scaled seconds, not divided by the game speed
    static constexpr float kJumpLift = 5.0f;
    static constexpr float kSlamApexHeight = 8.0f;
    static constexpr float kSlamApexShare = 0.6666667f;
    static inline const glm::vec3 kChargeOffset{0.0f, 0.9f, 0.4f};

    engine::Ref<engine::Animator> animator;
    SkillType currentSkillType = SkillType::Skill1;

    // The avatar is busy: it stands still and the HUD's automatic casting waits.
    static bool UsingSkill();

    // 5 × (level − 1) + slot: the animator's "SkillIndex"; the analytics id is one more.
    static int CastIndex(int slot, int level);
    // The slot of a 1-based event number: only its remainder by 5 counts.
    static int SlotOfEvent(int skillIndex);

    void UseSkill(int type);
    void OnBeginEffect(int skillIndex);
    void OnCharge(int skillIndex);
    void NotRigidSkill();
    void Skill4();
    void OnStartJump();
    void OnEndJump();
    void OnEndSkill();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Skill* CurrentLevelOf(int slot);
    engine::Routine Skill1(int index);
    void UseSkill1();
    void UseSkill1_2();
    // Re-targets, keeps the target and returns the aim point: the target, or the avatar itself
    // when there is none or it is the boss.
    glm::vec3 AimPoint(bool& kept);
    glm::vec3 LandingPoint(const glm::vec3& aim) const;
    void FaceAtOwnHeight(const glm::vec3& point);
    void EngageWave(bool kept);
    // Only the tweens a move started: the gate's emerge and pull tweens on the same transform
    // stay untouched.
    void KillMoveTweens();
    void Track(engine::Tween tween);

    engine::Ref<engine::NavMeshAgent> _navMesh;
    engine::Ref<PlayerItem> _playerItem;
    engine::Ref<Player> _player;
    float _oldHeight = 0;
    std::vector<engine::Tween> _moves;
};

}  // namespace game
