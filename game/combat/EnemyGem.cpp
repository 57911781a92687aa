/*
 * Waits in real time, then flies to a point one unit above the player's position at take-off and
 * destroys itself on arrival; if the player is gone after the wait, the gem stays.
 */
#include "game/combat/EnemyGem.h"

#include "engine/tween/Tween.h"
#include "game/combat/GameSpeed.h"

namespace game {

void EnemyGem::Start() {
    StartCoroutine(FlyToPlayer());
}

engine::Routine EnemyGem::FlyToPlayer() {
    co_await engine::WaitForSecondsRealtime{kWaitSeconds / CurrentGameSpeed()};
    engine::GameObject* p = player.Get();
    if (!p) co_return;
    glm::vec3 to = p->GetTransform().GetPosition() + glm::vec3(0, 1, 0);
    engine::Ref<engine::GameObject> self(&GetGameObject());
    engine::Tween::Move(GetTransform(), to, timeMove / CurrentGameSpeed()).SetUnscaled().OnComplete([self] {
        if (auto* go = self.Get()) go->GetEngine().Destroy(go);
    });
}

}  // namespace game
