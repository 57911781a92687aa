/*
 * Pauses the game, grows a card announcing the new pet, then hides itself and sets the time scale
 * back to 1. Both the growth and the closing timer are unscaled, since at time scale 0 they would
 * otherwise never advance.
 */
#include "game/hub/PetCelebration.h"

#include "engine/tween/Tween.h"

namespace game {

void PetCelebration::Play(int petIndex) {
    GetEngine().SetTimeScale(0);
    GetGameObject().SetActive(true);
    _playing = true;
    if (auto* n = petName.Get()) n->SetText("Pet " + std::to_string(petIndex) + " joins you!");
    engine::Ref<PetCelebration> self(this);
    if (auto* c = card.Get()) {
        // Clears any growth still running, so the card starts from scale 1.
        engine::Tween::KillTweensOf(c->GetTransform());
        c->GetTransform().localScale = glm::vec3(1.0f);
        engine::Tween::Scale(c->GetTransform(), 2.0f, GrowSeconds).SetUnscaled();
    }
    engine::Tween::DelayedCall(*this, GrowSeconds + ShineSeconds + HoldSeconds, [self] {
        if (auto* p = self.Get()) p->Finish();
    }).SetUnscaled();
}

void PetCelebration::Finish() {
    if (auto* c = card.Get()) c->GetTransform().localScale = glm::vec3(1.0f);
    GetGameObject().SetActive(false);
    _playing = false;
    GetEngine().SetTimeScale(1);
}

}  // namespace game
