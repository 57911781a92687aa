// How a panel animates in and out: from or to a screen edge, a fade, or a scale.
//
// In the popup mode (an edge or scale kind, with a popup box set) the box moves or scales;
// otherwise the panel's own canvas does. Every motion is made of tweens; the out-animation's
// motion hides the panel when it ends. An out-animation that could never end (a fade with no
// root graphic) is treated as none: the panel hides at once when closed.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/EasingType.h"

namespace game {

class UIPanel;

class PanelAnim : public QVBehaviour {
public:
    enum class AnimInType {
        None = 0,
        FromTop = 1,
        FromLeft = 2,
        FromRight = 3,
        FromBot = 4,
        FadeAlpha = 5,
        FromScale = 6
    };
    enum class AnimOutType {
        None = 0,
        ToTop = 1,
        ToLeft = 2,
        ToRight = 3,
        ToBot = 4,
        FadeAlpha = 5,
        ToScale = 6
    };

    AnimInType animIn = AnimInType::None;
    engine::UiEvent<> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0.0f;
    float initScale = 0.0f;
    bool separateAxisAnimIn = false;
    EasingType animInEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInCurve = DefaultEaseCurve();
    EasingType animInXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInXAxisCurve = DefaultEaseCurve();
    EasingType animInYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInYAxisCurve = DefaultEaseCurve();

    AnimOutType animOut = AnimOutType::None;
    engine::UiEvent<> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0.0f;
    bool separateAxisAnimOut = false;
    EasingType animOutEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutCurve = DefaultEaseCurve();
    EasingType animOutXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutXAxisCurve = DefaultEaseCurve();
    EasingType animOutYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutYAxisCurve = DefaultEaseCurve();

    bool unscaleTime = false;
    engine::Ref<engine::RectTransform> popup;
    engine::Ref<engine::CanvasGroup> rootGraphic;

    // An edge or scale kind in either direction.
    bool UsePopupAnim() const;
    // Whether the out-animation ends by hiding the panel (otherwise Close hides it at once).
    bool OutAnimHidesPanel() const;
    // What a template check reports: an out-animation that can never end.
    bool OutAnimNeverEnds() const;

    void Setup(UIPanel* target);
    void StartAnimIn();
    void StartAnimOut();
    virtual void OnAnimInComplete();
    virtual void OnAnimOutComplete();

    // The travel of the popup box to leave the panel's rectangle by an edge (1 top, 2 left,
    // 3 right, 4 bottom), in world pixels.
    float EdgeDistance(int edge) const;

private:
    engine::Transform* CanvasTransform() const;
    // The popup box when the popup mode moves it, else nothing.
    engine::Transform* Box() const;
    void Stop(bool in);
    void Play(bool in);
    // The ease, delay and completion of the in or out motion.
    engine::Tween Motion(engine::Tween t, bool in);

    engine::Ref<UIPanel> _target;
    glm::vec3 _initLocalPosition{0.0f};
    glm::vec3 _canvasRestPosition{0.0f};
};

}  // namespace game
