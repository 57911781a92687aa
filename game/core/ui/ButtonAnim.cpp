#include "game/core/ui/ButtonAnim.h"

#include "engine/tween/Tween.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/ui/QVButton.h"
#include "game/core/ui/UiTweens.h"

namespace game {
namespace {
using Done = std::function<void()>;
void Run(const Done& fn) {
    if (fn) fn();
}
}  // namespace

void ButtonAnim::Awake() {
    _qvBtn = engine::Ref<QVButton>(GetComponent<QVButton>());
}

bool ButtonAnim::Interactable() const {
    QVButton* b = _qvBtn.Get();
    return !b || b->IsInteractable();
}

void ButtonAnim::KillTweens() {
    if (engine::CanvasGroup* cg = _canvasGroup.Get()) engine::Tween::KillTweensOf(*cg);
    engine::Tween::KillTweensOf(GetTransform());
}

void ButtonAnim::ShowAnim(Done onComplete) {
    engine::CanvasGroup* cg = _canvasGroup.Get();
    KillTweens();
    if (cg) cg->SetAlpha(1);
    engine::Transform& t = GetTransform();
    t.localScale = glm::vec3(1.0f);
    if (showAnimType == ShowAnimType::None || (showAnimType == ShowAnimType::FadeIn && !cg)) {
        Run(onComplete);
        return;
    }
    if (showAnimType == ShowAnimType::FadeIn) {
        cg->SetAlpha(0);
        engine::Tween::Fade(*cg, 1.0f, showAnimTime)
            .SetEase(showAnimEasingType, showAnimCurve)
            .SetUnscaled(unscaleTime)
            .OnComplete(onComplete);
        return;
    }
    if (cg) {
        cg->SetAlpha(0);
        engine::Tween::Fade(*cg, 1.0f, showAnimTime * 0.75f).SetUnscaled(unscaleTime);
    }
    t.localScale = glm::vec3(initScale);
    UiTweens::Scale(t, {1.0f, showAnimTime, 0.0f, unscaleTime, separateAxisShowAnim},
                    {showAnimEasingType, showAnimCurve}, {showAnimXAxisEasingType, showAnimXAxisCurve},
                    {showAnimYAxisEasingType, showAnimYAxisCurve}, onComplete, nullptr);
}

void ButtonAnim::HideAnim(Done onComplete) {
    engine::CanvasGroup* cg = _canvasGroup.Get();
    KillTweens();
    if (hideAnimType == HideAnimType::None || HideNeedsMissingCanvasGroup()) {
        Run(onComplete);  // a fade-out with nothing to fade would never end
        return;
    }
    if (hideAnimType == HideAnimType::FadeOut) {
        cg->SetAlpha(1);
        engine::Tween::Fade(*cg, 0.0f, hideAnimTime)
            .SetEase(hideAnimEasingType, hideAnimCurve)
            .SetUnscaled(unscaleTime)
            .OnComplete(onComplete);
        return;
    }
    if (cg) {
        cg->SetAlpha(1);
        engine::Tween::Fade(*cg, 0.0f, hideAnimTime * 0.75f).SetUnscaled(unscaleTime);
    }
    UiTweens::Scale(GetTransform(), {targetScale, hideAnimTime, 0.0f, unscaleTime, separateAxisHideAnim},
                    {hideAnimEasingType, hideAnimCurve}, {hideAnimXAxisEasingType, hideAnimXAxisCurve},
                    {hideAnimYAxisEasingType, hideAnimYAxisCurve}, onComplete, nullptr);
}

void ButtonAnim::OnPointerDown(engine::PointerEventData& /*e*/) {
    if (!Interactable() || pressAnimType != PressAnimType::Scale) return;
    engine::Tween::KillTweensOf(GetTransform());
    engine::Tween::Scale(GetTransform(), glm::vec3(pressedTargetScale, 1.0f), pressAnimTime)
        .SetEase(pressAnimEasingType, pressAnimCurve)
        .SetUnscaled(unscaleTime);
}

void ButtonAnim::OnPointerUp(engine::PointerEventData& /*e*/) {
    if (!Interactable()) return;
    engine::Tween::KillTweensOf(GetTransform());
    if (pressAnimType == PressAnimType::Scale)
        engine::Tween::Scale(GetTransform(), glm::vec3(1.0f), releaseAnimTime)
            .SetEase(releaseAnimEasingType, releaseAnimCurve)
            .SetUnscaled(unscaleTime);
    if (btnSound != TypeSound::None) AudioAssistant::Shot(btnSound);
}

}  // namespace game
