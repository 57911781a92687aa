// The avatar's pet: walks to the nearer of the avatar's rest spots, fights the avatar's target with
// a share of the avatar's damage, uses its skill on a cooldown in the stages, and rests on the hub's
// gym places. It has no hit points and cannot be hit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/physics/TriggerListener.h"
#include "game/combat/AgentBase.h"

namespace game {

class PetBase : public AgentBase, public engine::TriggerListener {
public:
    static constexpr float kFollowDistance = 1.0f;
    static constexpr float kRespawnOffset = 0.75f;

    bool canUseSkill = false;
    double dmgPercent = 100;  // of the avatar's damage
    int skillCooldown = 10;   // seconds
    bool inFarm = false;      // outside the hub
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> idlePos;
    bool doShow = false;  // on show in the pet shop: does nothing
    float timeToUseSkill = 0;

    void UpdateInformation();
    void FollowPlayer();
    void OnEndAttack() override;
    void MoveToShop(engine::Transform& target);
    void ReSpawn();
    // The agent, animator and attack speeds at this game speed, with a running skill's boost.
    void ApplyGameSpeed(float speed);
    // Ties and a missing second spot go to the first; none without spots.
    engine::GameObject* NearerRestSpot() const;
    // The damage before any skill doubles it.
    double PlainDamage() const { return _plainDamage; }
    int64_t HitsDealt() const { return _hitsDealt; }
    // What the pet does this frame: "show", "fighting", "following", "resting" or "idle".
    std::string StateName() const;
    // One line for scripts: object name, state, damage per hit and hits dealt.
    std::string Describe() const;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void PetStep(float dt);
    virtual void UseSkill() {}
    // A running skill's multipliers; the effective values are always the plain ones times these.
    virtual double DamageBoost() const { return 1; }
    virtual float AttackSpeedBoost() const { return 1; }
    // Rebuilds dmg and the speeds from the plain values after a skill starts or ends.
    void RefreshBoosts();
    engine::Routine EnableAgentNextFrame();

private:
    void Unsubscribe();
    void OnGameSpeed(float speed);
    void RestOn(engine::GameObject& place);

    double _plainDamage = 1;
    float _gameSpeed = 1;
    int64_t _hitsDealt = 0;
};

}  // namespace game
