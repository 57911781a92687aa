/*
 * Waits, then tweens the pickup to where the player stands at that moment and destroys it on
 * arrival; wait and flight are each divided by the game speed read as they start.
 */
#include "game/combat/PlayerPickup.h"

#include "engine/tween/Tween.h"
#include "game/combat/GameSpeed.h"

namespace game {

void PlayerPickup::Start() {
    StartCoroutine(FlyToPlayer());
}

engine::Routine PlayerPickup::FlyToPlayer() {
    co_await engine::WaitForSecondsRealtime{_waitSeconds / CurrentGameSpeed()};
    engine::GameObject* p = player.Get();
    if (!p) co_return;
    const glm::vec3 to = p->GetTransform().GetPosition() + _lift;
    engine::Ref<engine::GameObject> self(&GetGameObject());
    engine::Tween::Move(GetTransform(), to, timeMove / CurrentGameSpeed()).SetUnscaled().OnComplete([self] {
        if (auto* go = self.Get()) go->GetEngine().Destroy(go);
    });
}

}  // namespace game
