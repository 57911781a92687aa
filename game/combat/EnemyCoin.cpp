/*
 * Waits in real time, then tweens the coin to where the player stood when the flight began,
 * without following later moves. Game speed shortens both parts: at speed 2 the 0.2 s wait takes
 * 0.1 s.
 */
#include "game/combat/EnemyCoin.h"

#include "engine/tween/Tween.h"
#include "game/combat/GameSpeed.h"

namespace game {

void EnemyCoin::Start() {
    StartCoroutine(FlyToPlayer());
}

engine::Routine EnemyCoin::FlyToPlayer() {
    co_await engine::WaitForSecondsRealtime{kWaitSeconds / CurrentGameSpeed()};
    engine::GameObject* p = player.Get();
    if (!p) co_return;
    engine::Ref<engine::GameObject> self(&GetGameObject());
    engine::Tween::Move(GetTransform(), p->GetTransform().GetPosition(), timeMove / CurrentGameSpeed())
        .SetUnscaled()
        .OnComplete([self] {
            if (auto* go = self.Get()) go->GetEngine().Destroy(go);
        });
}

}  // namespace game
