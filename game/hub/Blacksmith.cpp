/*
 * Runs a smith as a chain of callbacks: trigger, walk, shop, hammering, flash and walk home. The
 * trigger starts MoveWayPoint, whose arrival opens the shop; the item-select event starts the
 * hammer clip, whose OnForce events count the blows and lead to the timed flash; the exit event
 * breaks off a running forging and sends the smith home. forced keeps the trigger from starting
 * another visit until some time after the exit, and _forging marks the span from purchase to the
 * end of the flash. Both event handlers act only when the flag sent matches isGirl.
 */
#include "game/hub/Blacksmith.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/analytics/AnalyticValue.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/nav/QVNavMeshAgent.h"
#include "game/hub/PopupArmorShop.h"
#include "game/hub/PopupWeaponShop.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

void SwitchTo(engine::Ref<engine::VirtualCamera> CameraManager::*camera) {
    if (auto* cams = CameraManager::Existing()) CameraManager::SwitchCamera(((*cams).*camera).Get());
}

}  // namespace

void Blacksmith::Awake() {
    OnAnimationEvent("OnForce", [this](const engine::AnimationEvent&) { OnForce(); });
}

void Blacksmith::OnEnable() {
    if (!animator)
        animator = engine::Ref<engine::Animator>(GetGameObject().GetComponentInChildren<engine::Animator>());
    if (auto* evm = Evm()) {
        evm->OnUpdateItemSelect.Add(this, &Blacksmith::StartForce);
        evm->OnExitBlacksmith.Add(this, &Blacksmith::ReturnOriginPos);
    }
    bloomEnabled = false;
}

void Blacksmith::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnUpdateItemSelect.Remove(this, &Blacksmith::StartForce);
        evm->OnExitBlacksmith.Remove(this, &Blacksmith::ReturnOriginPos);
    }
}

void Blacksmith::Update() {
    QVNavMeshAgent* nav = qvNavMeshAgent.Get();
    engine::NavMeshAgent* agent = nav ? nav->agent.Get() : nullptr;
    if (!agent || !agent->IsActiveAndEnabled()) return;
    glm::vec3 v = agent->DesiredVelocity();
    v.y = 0;
    // Standing still gives a zero vector, which normalize would turn into NaN, so the smith keeps
    // its facing.
    if (glm::dot(v, v) < 1e-10f) return;
    glm::quat look = glm::quatLookAtLH(glm::normalize(v), glm::vec3(0, 1, 0));
    auto& t = GetTransform();
    // A frame of 0.02 s covers a tenth of the angle left (0.02 * 5); the cap at 1 stops a frame
    // longer than 0.2 s from turning past the target.
    float step = std::min(1.0f, GetEngine().GetTime().deltaTime * kTurnRate);
    t.SetRotation(glm::slerp(t.GetRotation(), look, step));
}

void Blacksmith::OnTriggerEnter(engine::Collider& other) {
    if (forced || !other.GetGameObject().CompareTag("Player")) return;
    _playerController =
        engine::Ref<PlayerController>(other.GetGameObject().GetComponentInParent<PlayerController>());
    OnPlayerTrigger();
}

void Blacksmith::OnPlayerTrigger() {
    if (auto* gm = Gm()) gm->playerCanMove = false;
    forced = true;
    SetShown(iconLocation, false);
    MoveWayPoint();
    SwitchTo(&CameraManager::blacksmithCam);
}

void Blacksmith::StopDelayActiveForce() {
    _routineDelayActiveForce.Kill();
}

void Blacksmith::SetWalk(bool walk) {
    if (auto* a = animator.Get()) a->SetBool("Walk", walk);
}

// Both paths end in OnGoToWayPoint: after the walk, or at once without an agent or a forge spot.
// The pending release of forced from an earlier visit is cancelled first, or it would clear the
// flag in the middle of this one.
void Blacksmith::MoveWayPoint() {
    SetWalk(true);
    StopDelayActiveForce();
    engine::BoxCollider* spot = forceTrans.Get();
    QVNavMeshAgent* nav = qvNavMeshAgent.Get();
    engine::Ref<Blacksmith> self(this);
    if (nav && spot) {
        nav->GoTo(&spot->GetTransform(), [self] {
            if (Blacksmith* s = self.Get()) s->OnGoToWayPoint();
        });
        return;
    }
    if (spot) GetTransform().SetPosition(spot->GetTransform().GetPosition());
    OnGoToWayPoint();
}

// The two spot colliders swap at each end of the walk: here home goes on and the forge off, and
// OnGoToOriginPos reverses it.
void Blacksmith::OnGoToWayPoint() {
    if (isGirl)
        PopupArmorShop::Show();
    else
        PopupWeaponShop::Show();
    SetWalk(false);
    if (auto* home = originTrans.Get()) home->SetEnabled(true);
    if (auto* forge = forceTrans.Get()) forge->SetEnabled(false);
    SetShown(effect, false);
    SpawnWeapon();
    TurnTo(forceTrans.Get());
}

void Blacksmith::TurnTo(const engine::BoxCollider* spot) {
    if (!spot) return;
    engine::Tween::Rotate(GetTransform(), spot->GetTransform().GetEulerAngles(), kTurnSeconds);
}

int Blacksmith::SavedTier() const {
    auto* gm = GameManager::Existing();
    if (!gm) return 0;
    return isGirl ? gm->data.armor.currentSelectedIndex : gm->data.weapon.currentSelectedIndex;
}

// The old model goes first and the handle is cleared, so each early return after that leaves
// ShownTier() at -1.
void Blacksmith::SpawnWeapon() {
    if (auto* old = currentWeapon.Get()) GetEngine().Destroy(old);
    currentWeapon = {};
    auto* cfg = Cfg();
    engine::GameObject* socket = (isGirl ? armorTrans : swordTrans).Get();
    if (!cfg || !socket) return;
    const auto& tiers = isGirl ? cfg->armor.equimentInfors : cfg->weaponUpgrade.equimentInfors;
    if (tiers.empty()) return;
    // With 5 tiers a saved index of 7 shows tier 4, and -1 shows tier 0. The empty test above
    // matters because clamp needs a low bound that is not above the high one.
    _shownTier = std::clamp(SavedTier(), 0, static_cast<int>(tiers.size()) - 1);
    engine::GameObject* model = GetEngine().Instantiate(tiers[_shownTier].obj, socket);
    model->GetTransform().localPosition = glm::vec3(0);
    model->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    if (dressModel) dressModel(*model, _shownTier, isGirl);
    currentWeapon = engine::Ref<engine::GameObject>(model);
}

void Blacksmith::StartForce(bool isGirlsmith) {
    if (isGirlsmith != isGirl) return;
    auto* gm = Gm();
    if (gm && !gm->data.tutorialData.upgradeWeapon)
        AnalyticManager::LogEvent(AnalyticEvent::TutorialDone, AnalyticParam::name,
                                  AnalyticValue::TutorialUpgradeWeapon);
    SetShown(effect, false);
    _forging = true;
    count = 0;
    if (auto* a = animator.Get()) a->SetBool("Force", true);
}

// Blows count only while forging, so a late clip event after an early exit does nothing. The third
// blow stops the clip, switches the camera and starts the upgrade 1 s later.
void Blacksmith::OnForce() {
    if (!_forging) return;
    count += 1;
    if (auto* fx = forceEffect.Get()) {
        fx->Stop(true);
        fx->Play();
    }
    AudioAssistant::Shot(TypeSound::Hammer);
    if (count < kBlows) return;
    count = 0;
    if (auto* a = animator.Get()) a->SetBool("Force", false);
    SwitchTo(&CameraManager::swordCam);
    engine::Tween::DelayedCall(*this, kUpgradeDelay, [this] { UpgradeWeapon(); });
}

void Blacksmith::SetMat(const glm::vec4& material) {
    engine::GameObject* model = currentWeapon.Get();
    if (!model) return;
    for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true)) r->color = material;
}

// Drives softness and amount with two tweens of equal length; only the amount one reports
// completion, so done runs once. Both are targeted at the smith so that ReturnOriginPos can kill
// them. The done lambdas passed in capture a bare this, which is why self is tested before the
// call.
void Blacksmith::Bloom(float from, float to, float softFrom, float softTo, float seconds,
                       std::function<void()> done) {
    bloomAmount = from;
    bloomSoftness = softFrom;
    engine::Ref<Blacksmith> self(this);
    engine::Tween::Value<float>(softFrom, softTo, seconds,
                                [self](float v) {
                                    if (Blacksmith* s = self.Get()) s->bloomSoftness = v;
                                })
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this);
    engine::Tween::Value<float>(from, to, seconds,
                                [self](float v) {
                                    if (Blacksmith* s = self.Get()) s->bloomAmount = v;
                                })
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([self, done] {
            if (self.Get()) done();
        });
}

// Whitens the old model and raises the bloom for 0.75 s, then holds it for 1.2 s, so that
// TransWeapon swaps the models at full flash. With the 1 s delay after the last blow this makes
// the 2.95 s.
void Blacksmith::UpgradeWeapon() {
    SetMat(whiteMat);
    bloomEnabled = true;
    engine::GameObject* model = currentWeapon.Get();
    if (auto* a = model ? model->GetComponent<engine::Animator>() : nullptr) a->SetEnabled(true);
    AudioAssistant::Shot(TypeSound::lightUpgrade);
    Bloom(1, intensityBloom, 0, 1, kFlashUpSeconds, [this] {
        engine::Tween::DelayedCall(*this, kFlashHoldSeconds, [this] {
            // Looked up again after the hold, since the model may have been replaced or destroyed
            // meanwhile.
            engine::GameObject* m = currentWeapon.Get();
            if (auto* a = m ? m->GetComponent<engine::Animator>() : nullptr) a->SetEnabled(false);
            TransWeapon();
        });
    });
}

void Blacksmith::TransWeapon() {
    // The tier and its multipliers were saved with the purchase; the model shows them now.
    SpawnWeapon();
    AudioAssistant::Shot(TypeSound::WeaponUpgrade);
    engine::GameObject* model = currentWeapon.Get();
    auto renderers = model ? model->GetComponentsInChildren<engine::MeshRenderer>(true)
                           : std::vector<engine::MeshRenderer*>{};
    // Read after SpawnWeapon has dressed the model and before it is painted white; any later it
    // would record white, and the flash would not fade back to the model's colour. The first
    // renderer's colour stands for the whole model.
    if (!renderers.empty()) originMat = renderers.front()->color;
    SetMat(whiteMat);
    SetShown(effect, true);
    bloomAmount = intensityBloom;
    bloomSoftness = 1;
    // A wait of 0.75 s, a fade of 1 s and a pause of 1.5 s put EndForging 3.25 s after the model
    // changes.
    engine::Tween::DelayedCall(*this, kFlashDownDelay, [this] {
        Bloom(intensityBloom, 1, 1, 0, kFlashDownSeconds, [this] {
            SetMat(originMat);
            bloomEnabled = false;
            engine::Tween::DelayedCall(*this, kCardDelay, [this] { EndForging(); });
        });
    });
}

void Blacksmith::EndForging() {
    // Cleared before the event goes out, so a listener that sends the smith home does not enter
    // the cut-short branch of ReturnOriginPos.
    _forging = false;
    SetShown(effect, false);
    if (auto* evm = Evm()) evm->OnCompleteUpgradeItem.Dispatch();
}

void Blacksmith::ReturnOriginPos(bool isGirlsmith) {
    if (isGirlsmith != isGirl) return;
    // A forging cut short ends here, so nothing later reaches for the model.
    if (_forging) {
        // Must come before the release timer below is made: run after it, this would kill that
        // timer too and leave forced set.
        engine::Tween::KillTweensOf(*this);
        _forging = false;
        bloomEnabled = false;
        count = 0;
        if (auto* a = animator.Get()) a->SetBool("Force", false);
    }
    if (auto* old = currentWeapon.Get()) GetEngine().Destroy(old);
    currentWeapon = {};
    SetWalk(true);
    engine::BoxCollider* home = originTrans.Get();
    QVNavMeshAgent* nav = qvNavMeshAgent.Get();
    engine::Ref<Blacksmith> self(this);
    if (nav && home) {
        nav->GoTo(&home->GetTransform(), [self] {
            if (Blacksmith* s = self.Get()) s->OnGoToOriginPos();
        });
    } else {
        if (home) GetTransform().SetPosition(home->GetTransform().GetPosition());
        OnGoToOriginPos();
    }
    _playerController = {};
    // The release counts from the start of the walk home, not from arrival. Killing the old timer
    // makes a repeated exit begin the 5 s again.
    _routineDelayActiveForce.Kill();
    _routineDelayActiveForce = engine::Tween::DelayedCall(*this, kBusySeconds, [self] {
        if (Blacksmith* s = self.Get()) s->forced = false;
    });
}

void Blacksmith::OnGoToOriginPos() {
    SetWalk(false);
    if (auto* home = originTrans.Get()) home->SetEnabled(false);
    if (auto* forge = forceTrans.Get()) forge->SetEnabled(true);
    TurnTo(originTrans.Get());
}

}  // namespace game
