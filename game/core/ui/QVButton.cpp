#include "game/core/ui/QVButton.h"

#include "engine/tween/Tween.h"
#include "game/core/ui/ButtonAnim.h"

namespace game {

void QVButton::Setup() {
    buttonAnim = engine::Ref<ButtonAnim>(GetComponent<ButtonAnim>());
}

void QVButton::Show(bool instant) {
    GetGameObject().SetActive(true);
    ButtonAnim* anim = buttonAnim.Get();
    if (!instant && anim) {
        anim->ShowAnim(nullptr);  // starts by dropping whatever runs
        return;
    }
    if (anim) {
        anim->KillTweens();
        if (engine::CanvasGroup* cg = anim->_canvasGroup.Get()) cg->SetAlpha(1);
    } else {
        engine::Tween::KillTweensOf(GetTransform());
    }
    GetTransform().localScale = glm::vec3(1.0f);
}

void QVButton::Hide(bool instant) {
    ButtonAnim* anim = buttonAnim.Get();
    if (instant || !anim) {
        GetGameObject().SetActive(false);
        return;
    }
    engine::Ref<QVButton> self(this);
    anim->HideAnim([self] {
        if (QVButton* b = self.Get()) b->GetGameObject().SetActive(false);
    });
}

}  // namespace game
