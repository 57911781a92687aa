/*
 * Turns the pet level towards its target and switches the breath object on, then off again after a
 * real-time delay; without a target or a breath the skill does nothing.
 */
#include "game/combat/Dragon.h"

#include "engine/tween/Tween.h"
#include "game/combat/CharacterBase.h"

namespace game {

void Dragon::UseSkill() {
    CharacterBase* t = target.Get();
    FireDragon* breath = fireBlowEffect.Get();
    if (!t || !breath) return;
    glm::vec3 at = t->GetTransform().GetPosition();
    at.y = GetTransform().GetPosition().y;
    // LookAt needs a direction, so a target on the same spot leaves the facing alone.
    if (glm::distance(at, GetTransform().GetPosition()) > 1e-4f) GetTransform().LookAt(at);
    breath->GetGameObject().SetActive(true);
    engine::Ref<FireDragon> ref = fireBlowEffect;
    engine::Tween::DelayedCall(*this, kBreathSeconds, [ref] {
        if (auto* b = ref.Get()) b->GetGameObject().SetActive(false);
    }).SetUnscaled();
}

}  // namespace game
