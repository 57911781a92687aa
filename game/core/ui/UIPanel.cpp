#include "game/core/ui/UIPanel.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/PanelAnim.h"

namespace game {

void UIPanel::Awake() {
    gui = engine::Ref<GUIManager>(GUIManager::Instance());
    if (PanelAnim* anim = panelAnimator.Get()) anim->Setup(this);
}

void UIPanel::OnAppear() {
    if (PanelAnim* anim = panelAnimator.Get()) anim->StartAnimIn();
    RegisterEvent();
    AudioAssistant::Shot(openSound);
}

void UIPanel::OnDisappear() {
    if (PanelAnim* anim = panelAnimator.Get()) anim->StartAnimOut();
    UnregisterEvent();
    AudioAssistant::Shot(closeSound);
    isInited = false;
}

void UIPanel::Close() {
    OnDisappear();
    // The animator hides the panel when its out-animation ends; one that would never end
    // counts as none.
    PanelAnim* anim = panelAnimator.Get();
    if (!anim || !anim->OutAnimHidesPanel()) Hide();
    if (GUIManager* g = gui.Get()) {
        g->Dismiss(this);
        g->CheckPopupQueue();
    }
}

void UIPanel::Hide() {
    GetGameObject().SetActive(false);
}

void UIPanel::DoFadeBG(engine::GameObject& obj, float alpha, float duration) {
    for (engine::Image* img : obj.GetComponentsInChildren<engine::Image>(true))
        engine::Tween::Fade(*img, alpha, duration).SetUnscaled();
    for (engine::Label* label : obj.GetComponentsInChildren<engine::Label>(true))
        engine::Tween::Fade(*label, alpha, duration).SetUnscaled();
}

void UIPanel::KillBG(engine::GameObject& obj) {
    for (engine::Image* img : obj.GetComponentsInChildren<engine::Image>(true))
        engine::Tween::KillTweensOf(*img);
    for (engine::Label* label : obj.GetComponentsInChildren<engine::Label>(true))
        engine::Tween::KillTweensOf(*label);
}

}  // namespace game
