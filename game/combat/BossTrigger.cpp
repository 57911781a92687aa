#include "game/combat/BossTrigger.h"

#include "game/combat/IStageAvatar.h"
#include "game/core/EventGlobalManager.h"

namespace game {

void BossTrigger::Start() {
    _colliderTrigger = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    if (auto* c = _colliderTrigger.Get()) c->SetEnabled(false);
    if (auto* evm = Evm()) evm->OnFightBoss.Add(this, &BossTrigger::FightBoss);
}

void BossTrigger::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) evm->OnFightBoss.Remove(this, &BossTrigger::FightBoss);
}

void BossTrigger::FightBoss() {
    if (auto* c = _colliderTrigger.Get()) c->SetEnabled(true);
}

void BossTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* c = _colliderTrigger.Get()) c->SetEnabled(false);
    if (auto* avatar = other.GetGameObject().GetComponent<IStageAvatar>()) {
        avatar->DrawSword();
        avatar->EngageBoss();
    }
}

}  // namespace game
