// One of the hub's two smiths (the armor smith has isGirl set). The avatar walking into its
// trigger sends it to its forge, where it opens its shop; a purchase in that shop makes it hammer
// three blows and forge the new tier in a white flash; Back sends it home.
//
// The shop has already granted and saved the tier when the forging starts: the flash only shows
// it, and the model changes to the new tier 2.95 s after the third blow.
#pragma once

#include <functional>
#include <glm/vec4.hpp>

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PlayerController;
class QVNavMeshAgent;

class Blacksmith : public QVBehaviour, public engine::TriggerListener, public engine::AnimationEventListener {
public:
    static constexpr int kBlows = 3;
    static constexpr float kTurnRate = 5.0f;
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kBusySeconds = 5.0f;
    static constexpr float kUpgradeDelay = 1.0f;
    static constexpr float kFlashUpSeconds = 0.75f;
    static constexpr float kFlashHoldSeconds = 1.2f;
    static constexpr float kFlashDownDelay = 0.75f;
    static constexpr float kFlashDownSeconds = 1.0f;
    static constexpr float kCardDelay = 1.5f;

    bool isGirl = false;
    int count = 0;
    engine::Ref<engine::GameObject> currentWeapon;
    engine::Ref<engine::GameObject> iconLocation;
    engine::Ref<QVNavMeshAgent> qvNavMeshAgent;
    engine::Ref<engine::GameObject> swordTrans;
    engine::Ref<engine::GameObject> armorTrans;
    engine::Ref<engine::BoxCollider> forceTrans;
    engine::Ref<engine::BoxCollider> originTrans;
    engine::Ref<engine::Animator> animator;
    glm::vec4 whiteMat{1.0f};
    glm::vec4 originMat{1.0f};
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::ParticleEmitter> forceEffect;
    // The bloom of the flash: on only during it, with its amount and softness.
    bool bloomEnabled = false;
    float bloomAmount = 1.0f;
    float bloomSoftness = 0.0f;
    float intensityBloom = 17.0f;
    engine::Ref<engine::GameObject> _posLocation;
    bool forced = false;
    engine::Ref<PlayerController> _playerController;
    // Gives a freshly made tier model its look (the configuration names only its template).
    std::function<void(engine::GameObject& model, int tier, bool armor)> dressModel;

    engine::GameObject* PositionTeleport() const { return _posLocation.Get(); }
    void SetForce(bool value) { forced = value; }

    void OnPlayerTrigger();
    void StopDelayActiveForce();
    void MoveWayPoint();
    void ReturnOriginPos(bool isGirlsmith);
    void SpawnWeapon();
    void StartForce(bool isGirlsmith);
    void UpgradeWeapon();
    void TransWeapon();
    void SetMat(const glm::vec4& material);
    void OnForce();

    void OnTriggerEnter(engine::Collider& other) override;

    // The tier of the model at the forge, -1 without one.
    int ShownTier() const { return currentWeapon ? _shownTier : -1; }
    bool Forging() const { return _forging; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGoToWayPoint();
    void OnGoToOriginPos();
    void TurnTo(const engine::BoxCollider* spot);
    void EndForging();
    void Bloom(float from, float to, float softFrom, float softTo, float seconds, std::function<void()> done);
    int SavedTier() const;
    void SetWalk(bool walk);

    int _shownTier = 0;
    bool _forging = false;
    engine::Tween _routineDelayActiveForce;
};

}  // namespace game
