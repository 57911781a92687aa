/*
 * Moves the pet with tweens that run in unscaled time, so its runs last equally long at any game
 * speed. Start ties MoveToPlayer to the level-complete event and shows the icon after a delay.
 * Scare and MoveToPlayer switch between the two markers, and both hand over to RunTo for the
 * animation, the heading and the movement.
 */
#include "game/combat/PetSave.h"

#include "engine/tween/Tween.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/Player.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
void Show(engine::Ref<engine::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}
}  // namespace

void PetSave::Start() {
    // Only the very first stage has it.
    if (auto* gm = Gm(); gm && gm->data.user.totalLv > 1) {
        // Leaving before the subscription below means that a pet hidden on a later stage does not
        // answer the level-complete event.
        GetGameObject().SetActive(false);
        return;
    }
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (auto* evm = Evm()) evm->OnCompleteLevel.Add(this, &PetSave::MoveToPlayer);
    Show(scare, false);
    Show(emoji, false);
    engine::Ref<engine::GameObject> icon = locationIcon;
    engine::Tween::DelayedCall(*this, kIconDelay, [icon] {
        if (auto* i = icon.Get()) i->SetActive(true);
    }).SetUnscaled();
}

void PetSave::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) evm->OnCompleteLevel.Remove(this, &PetSave::MoveToPlayer);
}

void PetSave::RunTo(const glm::vec3& lookAt, const glm::vec3& where, float seconds) {
    if (auto* an = animator.Get()) an->SetFloat("Speed", 1);
    glm::vec3 at = lookAt;
    // Using the pet's own height keeps the turn level. A point straight above or below then falls
    // on the pet itself and gives no direction, hence the distance test.
    at.y = GetTransform().GetPosition().y;
    if (glm::distance(at, GetTransform().GetPosition()) > 1e-4f) GetTransform().LookAt(at);
    engine::Tween::Move(GetTransform(), where, seconds).SetUnscaled();
}

void PetSave::MoveToPlayer() {
    Show(emoji, true);
    Show(scare, false);
    engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
    auto* p = avatar ? avatar->GetComponent<Player>() : nullptr;
    // Slot 1 is the second entry, so the list needs at least two. Otherwise the markers have
    // switched but the pet stays put.
    engine::GameObject* spot = p && p->petPos.size() > 1 ? p->petPos[1].Get() : nullptr;
    if (!spot) return;
    RunTo(avatar->GetTransform().GetPosition(), spot->GetTransform().GetPosition(), kRunSeconds);
}

void PetSave::Scare() {
    Show(emoji, false);
    engine::GameObject* mark = scare.Get();
    if (!mark) return;
    mark->SetActive(true);
    // The marker grows from nothing, and the run to the bush starts only when that tween
    // completes.
    mark->GetTransform().localScale = glm::vec3(0.0f);
    engine::Ref<PetSave> self(this);
    engine::Tween::Scale(mark->GetTransform(), 1.0f, kScareSeconds).SetUnscaled().OnComplete([self] {
        PetSave* s = self.Get();
        engine::GameObject* b = s ? s->bush.Get() : nullptr;
        if (b) s->RunTo(b->GetTransform().GetPosition(), b->GetTransform().GetPosition(), kScareSeconds);
    });
}

}  // namespace game
