/*
 * Each entry starts its own delayed hit, and nothing here cancels it if the fighter steps out
 * again.
 */
#include "game/combat/FireDamage.h"

#include "game/combat/CharacterBase.h"
#include "game/combat/GameSpeed.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void FireDamage::Start() {
    engine::Transform& t = GetTransform();
    // The offset is turned by the patch's rotation, so it follows its facing.
    t.SetPosition(t.GetPosition() + t.GetRotation() * pos);
}

void FireDamage::OnTriggerEnter(engine::Collider& other) {
    if (auto* fighter = other.GetGameObject().GetComponent<CharacterBase>())
        StartCoroutine(HitLater(engine::Ref<CharacterBase>(fighter)));
}

engine::Routine FireDamage::HitLater(engine::Ref<CharacterBase> fighter) {
    co_await engine::WaitForSeconds{kHitDelay};
    // Checked after the wait, since the fighter may die or be destroyed meanwhile.
    if (CharacterBase* f = fighter.Get(); f && !f->IsDie()) Hit(*f);
}

}  // namespace game
