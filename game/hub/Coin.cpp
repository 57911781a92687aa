#include "game/hub/Coin.h"

#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"

namespace game {

void Coin::Awake() {
    if (!rb) rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void Coin::ShootUp(const glm::vec3& dir) {
    if (auto* body = rb.Get()) body->velocity = dir;
    engine::Ref<Coin> self(this);
    engine::Tween::DelayedCall(*this, kWaitSeconds, [self] {
        if (Coin* c = self.Get()) c->moveToPlayer = true;
    });
}

void Coin::Update() {
    engine::Rigidbody* body = rb.Get();
    if (done || !body || !moveToPlayer) return;
    engine::GameObject* target = des.Get();
    if (!target) return;
    glm::vec3 point = target->GetTransform().GetPosition() + glm::vec3(0, kTargetRise, 0);
    glm::vec3 to = point - GetTransform().GetPosition();
    float distance = glm::length(to);
    body->useGravity = false;
    body->velocity = distance <= 0.00001f ? glm::vec3(0) : to / distance * magnetStrength;
    if (distance < kArriveDistance) Arrive();
}

void Coin::Arrive() {
    done = true;
    AudioAssistant::Shot(TypeSound::CurrencyRegister);
    if (auto* gm = Gm(); gm && moneyReward > 0) {
        if (rewardType != RewardType::Coin)
            gm->AddGem(static_cast<int>(moneyReward));
        else
            gm->AddMoney(moneyReward);
    }
    engine::GameObject* go = &GetGameObject();
    engine::Tween::DelayedCall(*this, kDestroyDelay, [go, this] { GetEngine().Destroy(go); });
}

}  // namespace game
