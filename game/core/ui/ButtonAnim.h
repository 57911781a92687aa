// How a project button animates: fading or growing in, shrinking while pressed, fading or
// shrinking out. A fade-out needs the canvas group; without one the hide ends at once.
#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/config/TypeSound.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/EasingType.h"

namespace game {

class QVButton;

class ButtonAnim : public QVBehaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class ShowAnimType { None = 0, FadeIn = 1, FromScale = 2 };
    enum class PressAnimType { None = 0, Scale = 1 };
    enum class HideAnimType { None = 0, FadeOut = 1, ToScale = 2 };

    TypeSound btnSound = TypeSound::None;
    bool unscaleTime = false;

    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    float initScale = 0.0f;
    bool separateAxisShowAnim = false;
    EasingType showAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimCurve = DefaultEaseCurve();
    EasingType showAnimXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimXAxisCurve = DefaultEaseCurve();
    EasingType showAnimYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimYAxisCurve = DefaultEaseCurve();

    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    glm::vec2 pressedTargetScale{0.95f, 0.95f};
    EasingType pressAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve pressAnimCurve = DefaultEaseCurve();
    EasingType releaseAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve releaseAnimCurve = DefaultEaseCurve();

    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    float targetScale = 0.0f;
    bool separateAxisHideAnim = false;
    EasingType hideAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimCurve = DefaultEaseCurve();
    EasingType hideAnimXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimXAxisCurve = DefaultEaseCurve();
    EasingType hideAnimYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimYAxisCurve = DefaultEaseCurve();

    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void ShowAnim(std::function<void()> onComplete);
    void HideAnim(std::function<void()> onComplete);
    // Stops the running show, hide and press tweens without their completions.
    void KillTweens();
    // What a template check reports: a fade-out with nothing to fade.
    bool HideNeedsMissingCanvasGroup() const {
        return hideAnimType == HideAnimType::FadeOut && !_canvasGroup;
    }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    bool Interactable() const;
    engine::Ref<QVButton> _qvBtn;
};

}  // namespace game
