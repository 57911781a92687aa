#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRaycast.h"

namespace engine {

float Slider::GetNormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == _value) {
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float n = GetNormalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        if (reverse)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        lo[axis] = hi[axis] = reverse ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = &RectTransform::Of(GetGameObject());
    auto local = UiRaycast::ToLocal(*area, e.canvasPosition, e.hitCamera);
    if (!local) return;
    Rect r = area->GetRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (!(len > 0)) return;
    float n = vertical ? (local->y - r.y) / len : (local->x - r.x) / len;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
