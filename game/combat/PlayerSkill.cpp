/*
 * Turns a skill request into a cast: UseSkill marks the avatar busy, draws the weapon, sets the
 * animator's skill index and turns the nav agent off, and the clip's events then call back by
 * name. Slot 0 also starts a coroutine that picks a tweened dash or slam by the index. Effects
 * come from the config entry of the slot's saved level. Tweens started here are collected in
 * _moves, so a new dash or slam can stop the earlier ones. OnEndSkill closes the cast, and also
 * runs on enable to reset the state.
 */
#include "game/combat/PlayerSkill.h"

#include <algorithm>
#include <string>

#include "game/combat/Boss.h"
#include "game/combat/GameSpeed.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerItem.h"
#include "game/combat/SkillEffectBase.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

bool PlayerSkill::UsingSkill() {
    return Player::UsingSkill();
}

// Level counts from 1: slot 2 at level 3 gives 5 × 2 + 2 = 12. Indices 0 to 4 are level 1, 5 to 9
// level 2.
int PlayerSkill::CastIndex(int slot, int level) {
    return kSlots * (level - 1) + slot;
}

// Events 1 and 6 give slot 0, and 5 gives slot 4, since its remainder 0 wraps to the last slot.
// The extra addition keeps a negative number's remainder in range.
int PlayerSkill::SlotOfEvent(int skillIndex) {
    const int r = ((skillIndex % kSlots) + kSlots) % kSlots;
    return r == 0 ? kSlots - 1 : r - 1;
}

void PlayerSkill::Awake() {
    _navMesh = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    _playerItem = engine::Ref<PlayerItem>(GetComponent<PlayerItem>());
    _player = engine::Ref<Player>(GetComponent<Player>());
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    OnAnimationEvent("OnBeginEffect",
                     [this](const engine::AnimationEvent& e) { OnBeginEffect(e.intParameter); });
    OnAnimationEvent("OnCharge", [this](const engine::AnimationEvent& e) { OnCharge(e.intParameter); });
    OnAnimationEvent("NotRigidSkill", [this](const engine::AnimationEvent&) { NotRigidSkill(); });
    OnAnimationEvent("Skill4", [this](const engine::AnimationEvent&) { Skill4(); });
    OnAnimationEvent("OnStartJump", [this](const engine::AnimationEvent&) { OnStartJump(); });
    OnAnimationEvent("OnEndJump", [this](const engine::AnimationEvent&) { OnEndJump(); });
    OnAnimationEvent("OnEndSkill", [this](const engine::AnimationEvent&) { OnEndSkill(); });
}

void PlayerSkill::OnEnable() {
    // Uses the references taken in Awake. It may release the busy flag, so the flag is raised
    // after it and the avatar starts out busy.
    OnEndSkill();
    Player::SetUsingSkill(true);
    if (auto* evm = Evm()) evm->OnUseSkill.Add(this, &PlayerSkill::UseSkill);
}

void PlayerSkill::OnDisable() {
    if (auto* evm = EventGlobalManager::Existing()) evm->OnUseSkill.Remove(this, &PlayerSkill::UseSkill);
}

// The entry for the slot's saved level, or null when a manager, the slot or the level is missing.
// Levels count from 1, so level 3 reads entries[2] and level 0 gives null.
const Skill* PlayerSkill::CurrentLevelOf(int slot) {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg || slot < 0 || slot >= kSlots) return nullptr;
    const auto& levels = gm->data.skillData.currentLv;
    if (slot >= static_cast<int>(levels.size()) || slot >= static_cast<int>(cfg->skillConfig.size()))
        return nullptr;
    const int level = levels[static_cast<size_t>(slot)];
    const auto& entries = cfg->skillConfig[static_cast<size_t>(slot)].skill;
    if (level < 1 || level > static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(level - 1)];
}

void PlayerSkill::UseSkill(int type) {
    Player* player = _player.Get();
    // Not while dead, nor while the gate holds the avatar (emerging, or pulled in after a win).
    if (!player || !player->CanCast()) return;
    auto* gm = Gm();
    if (!gm || type < 0 || type >= kSlots) return;
    Player::SetUsingSkill(true);
    if (auto* item = _playerItem.Get()) item->UpdateWeapon(item->weaponTransform.Get());
    const auto& levels = gm->data.skillData.currentLv;
    const int level = type < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(type)] : 0;
    const int k = CastIndex(type, level);
    AnalyticManager::LogEvent(AnalyticEvent::UseSkill, "id", std::to_string(k + 1));
    gm->data.user.skillUsed += 1;
    if (auto* an = animator.Get()) {
        an->SetInteger("AttackIndex", -1);
        an->SetInteger("SkillIndex", k);
    }
    // The dash and slam tweens write the transform directly, so the agent must not steer it
    // meanwhile.
    if (auto* a = _navMesh.Get()) a->SetEnabled(false);
    if (type == static_cast<int>(SkillType::Skill4)) player->SetImmortal(true);
    if (type == static_cast<int>(SkillType::Skill1)) StartCoroutine(Skill1(k));
}

// Only slot 0 starts this, so index is 5 × (level − 1): 0 dashes, 5 slams, and 10 or more starts
// no move here.
engine::Routine PlayerSkill::Skill1(int index) {
    co_await engine::WaitForSeconds{kDashWait};
    if (index == 0) UseSkill1();
    if (index == kSlots) UseSkill1_2();
}

// kept is true even when the target is the boss: the aim is then the avatar's own position, so the
// move stays in place but EngageWave still gets a kept target at its end.
glm::vec3 PlayerSkill::AimPoint(bool& kept) {
    Player* player = _player.Get();
    const glm::vec3 own = GetTransform().GetPosition();
    kept = false;
    if (!player) return own;
    player->SetNewTarget();
    CharacterBase* target = player->target.Get();
    kept = target != nullptr;
    WaveManager* wm = WaveManager::Existing();
    const bool boss = target && wm && static_cast<CharacterBase*>(wm->boss.Get()) == target;
    return !target || boss ? own : target->GetTransform().GetPosition();
}

// Stops one unit short of the aim: at distance 5, t is 0.8 and the move covers 4. Within one unit
// t clamps to 0 and the avatar stays; distance 0 skips the division.
glm::vec3 PlayerSkill::LandingPoint(const glm::vec3& aim) const {
    const glm::vec3 own = const_cast<PlayerSkill*>(this)->GetTransform().GetPosition();
    const float d = glm::distance(own, aim);
    const float t = d > 0 ? std::clamp(1.0f - 1.0f / d, 0.0f, 1.0f) : 0.0f;
    return own + (aim - own) * t;
}

void PlayerSkill::FaceAtOwnHeight(const glm::vec3& point) {
    engine::Transform& t = GetTransform();
    const glm::vec3 flat{point.x, t.GetPosition().y, point.z};
    // A point on, above or below the avatar leaves no horizontal direction to look in, as when
    // AimPoint returned its own position.
    if (glm::distance(flat, t.GetPosition()) > 1e-5f) t.LookAt(flat);
}

void PlayerSkill::EngageWave(bool kept) {
    Player* player = _player.Get();
    if (!kept || !player) return;
    if (Wave* w = player->currentWave.Get()) w->AttackPlayer();
}

void PlayerSkill::KillMoveTweens() {
    for (engine::Tween& t : _moves) t.Kill();
    _moves.clear();
}

void PlayerSkill::Track(engine::Tween tween) {
    // Handles of finished tweens are dropped on each call, so the list does not grow with every
    // cast.
    std::erase_if(_moves, [](const engine::Tween& t) { return !t.IsActive(); });
    _moves.push_back(tween);
}

void PlayerSkill::UseSkill1() {
    bool kept = false;
    const glm::vec3 aim = AimPoint(kept);
    const glm::vec3 landing = LandingPoint(aim);
    const float speed = CurrentGameSpeed();
    // The wait depends on the distance to the aim, not to the landing. At game speed 2 a target 3
    // units away gives 0.2 s of delay, then 0.025 s of flight.
    const float delay = glm::distance(GetTransform().GetPosition(), aim) > 2 ? 0.4f / speed : 0.0f;
    AudioAssistant::Shot(TypeSound::RushStab);
    KillMoveTweens();
    FaceAtOwnHeight(landing);
    engine::Ref<PlayerSkill> self(this);
    Track(engine::Tween::Move(GetTransform(), landing, 0.05f / speed)
              .SetDelay(delay)
              .SetUnscaled()
              .OnStart([self] {
                  if (PlayerSkill* s = self.Get())
                      if (auto* an = s->animator.Get()) an->SetTrigger("Stab");
              })
              .OnComplete([self, kept] {
                  PlayerSkill* s = self.Get();
                  if (!s) return;
                  if (auto* an = s->animator.Get()) an->SetTrigger("StopStab");
                  s->EngageWave(kept);
              }));
}

void PlayerSkill::UseSkill1_2() {
    bool kept = false;
    const glm::vec3 aim = AimPoint(kept);
    const glm::vec3 landing = LandingPoint(aim);
    const glm::vec3 own = GetTransform().GetPosition();
    FaceAtOwnHeight(landing);
    // Measured towards the aim, not the landing: for a target 9 units away on level ground the
    // apex is 6 ahead and 8 up, and the landing is 8 ahead.
    const glm::vec3 apex = own + (aim - own) * kSlamApexShare + glm::vec3(0, kSlamApexHeight, 0);
    const float speed = CurrentGameSpeed();
    KillMoveTweens();
    engine::Ref<PlayerSkill> self(this);
    Track(engine::Tween::Move(GetTransform(), apex, 0.3f / speed)
              .SetUnscaled()
              .OnComplete([self, landing, speed, kept] {
                  PlayerSkill* s = self.Get();
                  if (!s) return;
                  if (auto* an = s->animator.Get()) an->SetTrigger("Slam");
                  // Tracked like the rise, so KillMoveTweens can stop the fall as well. It reuses
                  // the speed and landing captured at the start, whatever changed during the rise.
                  s->Track(engine::Tween::Move(s->GetTransform(), landing, 0.2f / speed)
                               .SetUnscaled()
                               .OnComplete([self, kept] {
                                   PlayerSkill* done = self.Get();
                                   if (!done) return;
                                   // 6 leaves remainder 1, which is slot 0. Called after the
                                   // landing, so the effect spawns there.
                                   done->OnBeginEffect(6);
                                   done->EngageWave(kept);
                               }));
              }));
}

void PlayerSkill::OnBeginEffect(int skillIndex) {
    const Skill* entry = CurrentLevelOf(SlotOfEvent(skillIndex));
    if (!entry || entry->effectTemplates.name.empty()) return;
    engine::Transform& me = GetTransform();
    engine::Transform* fx = PoolHelper::Spawn(entry->effectTemplates, me.GetPosition(), me.GetRotation());
    if (!fx) return;
    if (entry->followPlayer) {
        fx->SetParent(&GetGameObject(), true);
        // The effect rides with the avatar at its template's own offset.
        auto* effect = fx->GetGameObject().GetComponent<SkillEffectBase>();
        fx->localPosition = effect ? effect->templateOffset : glm::vec3(0.0f);
    } else {
        // Avatar and effect now share a parent, so copying the local position puts the effect on
        // the avatar, and it stays behind when the avatar moves on.
        fx->SetParent(me.GetParent(), true);
        fx->localPosition = me.localPosition;
    }
}

void PlayerSkill::OnCharge(int skillIndex) {
    const Skill* entry = CurrentLevelOf(SlotOfEvent(skillIndex));
    if (!entry || entry->bonuseffect.name.empty()) return;
    engine::GameObject* fx = GetEngine().Instantiate(entry->bonuseffect, &GetGameObject());
    if (fx) fx->GetTransform().localPosition = kChargeOffset;
}

void PlayerSkill::NotRigidSkill() {
    if (auto* a = _navMesh.Get()) a->SetEnabled(false);
}

void PlayerSkill::Skill4() {
    if (Player* p = _player.Get()) p->SetImmortal(true);
}

void PlayerSkill::OnStartJump() {
    AudioAssistant::Shot(TypeSound::RushStab);
    // Kept for OnEndJump, which brings the avatar back to this height.
    _oldHeight = GetTransform().GetPosition().y;
    Track(engine::Tween::MoveY(GetTransform(), _oldHeight + kJumpLift, 0.1f / CurrentGameSpeed())
              .SetUnscaled());
}

void PlayerSkill::OnEndJump() {
    Track(engine::Tween::MoveY(GetTransform(), _oldHeight, 0.1f / CurrentGameSpeed()).SetUnscaled());
}

void PlayerSkill::OnEndSkill() {
    // -1 matches no cast, as CastIndex is 0 or more from level 1 up.
    if (auto* an = animator.Get()) an->SetInteger("SkillIndex", -1);
    Player* player = _player.Get();
    if (player && player->MovingToWave())
        if (auto* item = _playerItem.Get()) item->UpdateWeapon(item->hideWeaponTransform.Get());
    if (auto* evm = Evm()) evm->OnEndUseSkill.Dispatch();
    // The avatar's own holds (gate, win, death) keep it busy and its agent off past the cast.
    if (player) {
        player->OnEndSkill();
        return;
    }
    Player::SetUsingSkill(false);
    if (auto* a = _navMesh.Get()) a->SetEnabled(true);
}

}  // namespace game
