// The hub's coin and gem chests. Each runs its own cooldown from its stamp in the save: ready, it
// shows its marker; cooling, its countdown. The open-chest button claims it; the chest then opens,
// sprays coins that home onto the avatar, and closes again.
//
// The payout is credited and saved with the claim, before the opening plays, so a run ended during
// the opening keeps it; the sprayed coins are only its picture and credit nothing.
#pragma once

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/core/config/RewardType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class Chest : public QVBehaviour, public engine::TriggerListener, public engine::AnimationEventListener {
public:
    static constexpr int kGemStep = 5;
    static constexpr float kCoinLaunchUp = 5.5f;
    static constexpr int kBurst = 4;

    double moneyReward = 0;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> iconLocation;
    engine::Ref<engine::Label> timeLeft;
    engine::Ref<engine::Animator> animator;
    RewardType rewardType = RewardType::Coin;
    engine::Ref<engine::ParticleEmitter> openEffect;
    int moneyNumber = 20;
    engine::Template moneyTemplates;
    engine::Ref<engine::GameObject> des;
    engine::Ref<engine::GameObject> moneySpawn;
    float force = 2.0f;
    float sequence = 0.1f;
    engine::Ref<engine::GameObject> _posLocation;
    bool isOpening = false;

    // Seconds until the free chest is ready; negative once it is (a chest never opened gives a
    // large negative value).
    static int GetRemainCoinChestTime();
    static int GetRemainDiamondChestTime();

    engine::GameObject* PositionTeleport() const { return _posLocation.Get(); }
    // The listener of OnClaimChest: kind 0 opens the coin chest, any other the gem chest.
    void Claim(int kind);
    // Started by the opening clip: sprays the coins and closes the chest after its time.
    engine::Routine SpawnMoney();
    void Refresh();
    // Coins sprayed by the last opening.
    int SprayedCoins() const { return _sprayed; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int Kind() const { return rewardType == RewardType::Coin ? 0 : 2; }
    void Pay();
    void SprayCoin();
    void CloseChest();

    int _sprayed = 0;
};

}  // namespace game
