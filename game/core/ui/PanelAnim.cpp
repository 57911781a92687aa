#include "game/core/ui/PanelAnim.h"

#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UiTweens.h"

namespace game {
namespace {
bool IsEdge(int kind) {
    return kind >= 1 && kind <= 4;
}
bool InRange(int kind) {
    return kind >= 1 && kind <= 6;
}
constexpr int kFade = 5;
// The local direction an edge kind moves along: up, left, right, down.
glm::vec3 EdgeDirection(int edge) {
    switch (edge) {
        case 1:
            return {0, 1, 0};
        case 2:
            return {-1, 0, 0};
        case 3:
            return {1, 0, 0};
        default:
            return {0, -1, 0};
    }
}
}  // namespace

bool PanelAnim::UsePopupAnim() const {
    return (animIn != AnimInType::None && animIn != AnimInType::FadeAlpha) ||
           (animOut != AnimOutType::None && animOut != AnimOutType::FadeAlpha);
}

bool PanelAnim::OutAnimNeverEnds() const {
    return animOut == AnimOutType::FadeAlpha && !rootGraphic;
}

bool PanelAnim::OutAnimHidesPanel() const {
    return InRange(static_cast<int>(animOut)) && !OutAnimNeverEnds();
}

void PanelAnim::Setup(UIPanel* target) {
    _target = engine::Ref<UIPanel>(target);
    engine::RectTransform* box = popup.Get();
    _initLocalPosition =
        (UsePopupAnim() && box) ? box->GetTransform().localPosition : GetTransform().localPosition;
    if (engine::Transform* canvas = CanvasTransform()) _canvasRestPosition = canvas->localPosition;
}

engine::Transform* PanelAnim::CanvasTransform() const {
    UIPanel* t = _target.Get();
    if (!t) return nullptr;
    if (engine::Canvas* c = t->root.Get()) return &c->GetTransform();
    return &t->GetTransform();
}

engine::Transform* PanelAnim::Box() const {
    engine::RectTransform* box = popup.Get();
    return box && UsePopupAnim() ? &box->GetTransform() : nullptr;
}

float PanelAnim::EdgeDistance(int edge) const {
    engine::RectTransform* box = popup.Get();
    engine::Transform* canvas = CanvasTransform();
    engine::RectTransform* cr =
        canvas ? canvas->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!box || !cr) return 0;
    engine::Rect r = cr->GetWorldRect(), p = box->GetWorldRect();
    glm::vec2 rc = r.Center(), pc = p.Center();
    switch (edge) {
        case 1:
            return (rc.y - pc.y) + r.height / 2 + p.height / 2;
        case 4:
            return r.height / 2 - (rc.y - pc.y) + p.height / 2;
        case 3:
            return (rc.x - pc.x) + r.width / 2 + p.width / 2;
        default:
            return r.width / 2 - (rc.x - pc.x) + p.width / 2;
    }
}

void PanelAnim::Stop(bool in) {
    engine::CanvasGroup* graphic = rootGraphic.Get();
    if (in && graphic) {
        graphic->SetAlpha(1);
        engine::Tween::KillTweensOf(*graphic);
    }
    if (engine::RectTransform* box = popup.Get()) {
        engine::Tween::KillTweensOf(box->GetTransform());
        box->GetTransform().localPosition = _initLocalPosition;
        box->GetTransform().localScale = glm::vec3(1.0f);
    }
    engine::Transform* canvas = CanvasTransform();
    if (!canvas) return;
    if (in) {
        canvas->localScale = glm::vec3(1.0f);
        // Back at rest, also after an edge out-animation that left the canvas a quarter screen away.
        if (!Box()) canvas->localPosition = _canvasRestPosition;
    }
    engine::Tween::KillTweensOf(*canvas);
    if (engine::Canvas* c = _target.Get()->root.Get()) engine::Tween::KillTweensOf(*c);
}

engine::Tween PanelAnim::Motion(engine::Tween t, bool in) {
    t.SetUnscaled(unscaleTime).SetLink(this);
    if (in) {
        t.SetDelay(delayAnimIn).SetEase(animInEasingType, animInCurve).OnComplete([this] {
            OnAnimInComplete();
        });
    } else {
        t.SetEase(animOutEasingType, animOutCurve).OnComplete([this] { OnAnimOutComplete(); });
    }
    return t;
}

void PanelAnim::Play(bool in) {
    Stop(in);
    engine::Transform* canvas = CanvasTransform();
    int kind = static_cast<int>(in ? static_cast<int>(animIn) : static_cast<int>(animOut));
    if (!InRange(kind) || !canvas) return;
    float time = in ? animInTime : animOutTime;
    float delay = in ? delayAnimIn : 0.0f;
    engine::CanvasGroup* graphic = rootGraphic.Get();

    if (kind != kFade && graphic) {
        // The root graphic fades along with the motion, a little faster.
        graphic->SetAlpha(in ? 0.0f : 1.0f);
        engine::Tween::Fade(*graphic, in ? 1.0f : 0.0f, time * 0.75f)
            .SetDelay(delay)
            .SetUnscaled(unscaleTime);
    }
    if (IsEdge(kind)) {
        glm::vec3 dir = EdgeDirection(kind);
        bool vertical = dir.y != 0;
        auto moveAxis = [&](engine::Transform& t, float to) {
            return vertical ? engine::Tween::MoveLocalY(t, to, time) : engine::Tween::MoveLocalX(t, to, time);
        };
        if (engine::Transform* bt = Box()) {
            glm::vec3 parentScale =
                bt->GetParent() ? bt->GetParent()->GetTransform().GetLossyScale() : glm::vec3(1.0f);
            float s = vertical ? parentScale.y : parentScale.x;
            glm::vec3 travel = dir * (EdgeDistance(kind) / (s != 0 ? s : 1.0f));
            if (in) bt->localPosition += travel;
            glm::vec3 by = in ? -travel : travel;
            Motion(moveAxis(*bt, vertical ? by.y : by.x), in).SetRelative();
        } else {
            const engine::Platform& p = GetEngine().GetPlatform();
            float size = static_cast<float>(vertical ? p.screenHeight : p.screenWidth);
            if (in) canvas->localPosition = dir * size;
            glm::vec3 to = in ? glm::vec3(0.0f) : dir * size * 0.25f;
            Motion(moveAxis(*canvas, vertical ? to.y : to.x), in);
        }
    } else if (kind == kFade) {
        if (!graphic) return;  // nothing to fade; a closing panel was hidden by Close already
        graphic->SetAlpha(in ? 0.0f : 1.0f);
        engine::Tween fade = engine::Tween::Fade(*graphic, in ? 1.0f : 0.0f, time);
        if (in) {
            Motion(fade, true);
        } else {
            fade.SetUnscaled(unscaleTime).SetLink(this).OnComplete([this] { OnAnimOutComplete(); });
        }
    } else {
        engine::Transform* scaled = Box() ? Box() : canvas;
        float start = in ? initScale : 1.0f;
        scaled->localScale = in ? glm::vec3(start, start, 1.0f) : glm::vec3(1.0f);
        UiTweens::ScaleSpec spec{in ? 1.0f : targetScale, time, delay, unscaleTime,
                                 in ? separateAxisAnimIn : separateAxisAnimOut};
        auto done = [this, in] {
            if (in)
                OnAnimInComplete();
            else
                OnAnimOutComplete();
        };
        if (in)
            UiTweens::Scale(*scaled, spec, {animInEasingType, animInCurve},
                            {animInXAxisEasingType, animInXAxisCurve},
                            {animInYAxisEasingType, animInYAxisCurve}, done, this);
        else
            UiTweens::Scale(*scaled, spec, {animOutEasingType, animOutCurve},
                            {animOutXAxisEasingType, animOutXAxisCurve},
                            {animOutYAxisEasingType, animOutYAxisCurve}, done, this);
    }
}

void PanelAnim::StartAnimIn() {
    Play(true);
}
void PanelAnim::StartAnimOut() {
    Play(false);
}

void PanelAnim::OnAnimInComplete() {
    animInCompletedEvent.Invoke();
}

void PanelAnim::OnAnimOutComplete() {
    animOutCompletedEvent.Invoke();
    engine::Tween::KillTweensOf(*this);  // pending delayed calls of this animator
    if (UIPanel* t = _target.Get()) t->Hide();
}

}  // namespace game
