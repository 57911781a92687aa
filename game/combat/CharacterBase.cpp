#include "game/combat/CharacterBase.h"

#include "game/combat/GameSpeed.h"

namespace game {

void CharacterBase::Awake() {
    AgentBase::Awake();
    health = engine::Ref<Health>(GetComponent<Health>());
    OnAnimationEvent("OnEndDeath", [this](const engine::AnimationEvent&) { OnEndDeath(); });
}

bool CharacterBase::IsDie() const {
    Health* h = health.Get();
    return !h || h->currentHealth <= 0;
}

void CharacterBase::Update() {
    // A dying fighter neither chases nor swings while its death plays out.
    if (IsDie()) return;
    AgentBase::Update();
}

void CharacterBase::BindDeath() {
    if (Health* h = health.Get())
        if (h->OnDead.Count() == 0) h->OnDead.Add(static_cast<CharacterBase*>(this), &CharacterBase::Dead);
}

void CharacterBase::UnbindDeath() {
    if (Health* h = health.Get()) h->OnDead.Remove(static_cast<CharacterBase*>(this), &CharacterBase::Dead);
}

void CharacterBase::Dead() {
    UnbindDeath();
    BaseDead();
}

void CharacterBase::BaseDead() {
    target = nullptr;
    Stop();
    if (auto* an = animator.Get()) an->SetTrigger("Dead");
}

void CharacterBase::OnEndDeath() {
    StartCoroutine(DelayForDeactive());
}

engine::MeshRenderer* CharacterBase::GetSkin() const {
    return GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
}

engine::Routine CharacterBase::DelayForDeactive() {
    engine::MeshRenderer* skin = GetSkin();
    engine::Ref<engine::GameObject> mesh(skin ? &skin->GetGameObject() : nullptr);
    if (Health* h = health.Get()) h->TakeDamage(0, false, false);
    co_await engine::WaitForSeconds{timeToDeactive / CurrentGameSpeed()};
    if (effectTrans) {
        if (Health* h = health.Get()) h->TakeDamage(0, false, false);
        if (auto* fx = effectDie.Get()) fx->Play();
        if (auto* m = mesh.Get()) m->SetActive(false);
    }
    co_await engine::WaitForSeconds{(timeToDeactive + kRemovalExtraSeconds) / CurrentGameSpeed()};
    // The mesh is shown again first: deactivating the fighter ends this routine.
    if (auto* m = mesh.Get()) m->SetActive(true);
    GetGameObject().SetActive(false);
}

}  // namespace game
