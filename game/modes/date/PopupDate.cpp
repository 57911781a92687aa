/*
 * Runs the invitation. Init stops game time, fades the buttons in and slides the picture to local
 * x = 0, after which the chat box fades in. Accept asks for the date scene and closes; refusing
 * only closes. Close sets the time scale to 1 and puts the picture and alphas back for the next
 * opening. The tweens are unscaled because they must run while the time scale is 0.
 */
#include "game/modes/date/PopupDate.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/scene/LoadingManager.h"
#include "game/modes/date/ScreenDate.h"

namespace game {

namespace {

engine::CanvasGroup* Group(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& b) {
    return b ? &b->GetGameObject() : nullptr;
}

}  // namespace

void PopupDate::FadeIn(engine::GameObject* go, float duration) {
    if (auto* g = Group(go)) {
        g->SetAlpha(0);
        engine::Tween::Fade(*g, 1.0f, duration).SetUnscaled();
    }
}

void PopupDate::FadeOut(engine::GameObject* go) {
    if (auto* g = Group(go)) {
        // A fade still running would raise the alpha again after it is set to 0.
        engine::Tween::KillTweensOf(*g);
        g->SetAlpha(0);
    }
}

void PopupDate::Init() {
    GetEngine().SetTimeScale(0);
    FadeIn(ObjectOf(acceptButton), 0.5f);
    FadeIn(ObjectOf(refuseButton), 0.5f);
    if (auto* chat = Group(chatBox.Get())) chat->SetAlpha(0);
    engine::GameObject* npc = npcPicture.Get();
    if (!npc) return;
    // Taken before the slide starts, as the place to which Close returns the picture.
    _npcLocalPosition = npc->GetTransform().localPosition;
    engine::Ref<PopupDate> self(this);
    engine::Tween::MoveLocalX(npc->GetTransform(), 0, 0.5f).SetUnscaled().OnComplete([self] {
        if (auto* p = self.Get()) p->FadeIn(p->chatBox.Get(), 0.5f);
    });
}

void PopupDate::Accept() {
    // Without a loading manager, accepting merely closes the popup.
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::Date, [] { ScreenDate::Show(); });
    Close();
}

void PopupDate::Close() {
    TypedPanel::Close();
    GetEngine().SetTimeScale(1);
    if (auto* npc = npcPicture.Get()) {
        // Stopped before the position is reset: a slide left running would move the picture again
        // and, on completing, fade the chat box in on a closed popup.
        engine::Tween::KillTweensOf(npc->GetTransform());
        npc->GetTransform().localPosition = _npcLocalPosition;
    }
    FadeOut(ObjectOf(acceptButton));
    FadeOut(ObjectOf(refuseButton));
    FadeOut(chatBox.Get());
}

void PopupDate::RegisterEvent() {
    if (auto* b = acceptButton.Get()) b->onClick.AddListener<PopupDate>(this, &PopupDate::Accept);
    if (auto* b = refuseButton.Get()) b->onClick.AddListener<PopupDate>(this, &PopupDate::Close);
}

void PopupDate::UnregisterEvent() {
    if (auto* b = acceptButton.Get()) b->onClick.RemoveListener<PopupDate>(this, &PopupDate::Accept);
    if (auto* b = refuseButton.Get()) b->onClick.RemoveListener<PopupDate>(this, &PopupDate::Close);
}

}  // namespace game
