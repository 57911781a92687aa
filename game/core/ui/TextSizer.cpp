#include "game/core/ui/TextSizer.h"

#include <glm/geometric.hpp>

namespace game {

glm::vec2 TextSizer::SizedSize() const {
    engine::RectTransform* r = _selfRectTransform.Get();
    return r ? r->GetSize() : glm::vec2(0.0f);
}

float TextSizer::MinX() const {
    return Controls(Mode::Horizontal) ? MinSize.x : SizedSize().x - Padding.x;
}
float TextSizer::MinY() const {
    return Controls(Mode::Vertical) ? MinSize.y : SizedSize().y - Padding.y;
}
float TextSizer::MaxX() const {
    return Controls(Mode::Horizontal) ? MaxSize.x : SizedSize().x - Padding.x;
}
float TextSizer::MaxY() const {
    return Controls(Mode::Vertical) ? MaxSize.y : SizedSize().y - Padding.y;
}

void TextSizer::Refresh() {
    _forceRefresh = true;
    engine::Label* label = Text.Get();
    _isTextNull = label == nullptr;
    if (label) _textRectTransform = engine::Ref<engine::RectTransform>(&label->GetRectTransform());
    _selfRectTransform = _textRectTransform;  // the sized rectangle is the label's own
}

void TextSizer::Update() {
    if (_isTextNull) return;
    engine::Label* label = Text.Get();
    engine::RectTransform* self = _selfRectTransform.Get();
    if (!label || !self) return;
    glm::vec2 d = self->GetSize() - _lastSize;
    if (label->text == _lastText && glm::dot(d, d) < 1e-10f && !_forceRefresh &&
        ControlAxes == _lastControlAxes)
        return;

    glm::vec2 preferred = label->GetPreferredValues(MaxX(), MaxY());
    float w = preferred.x, h = preferred.y;
    if (w > MaxX()) w = MaxX();
    if (w < MinX()) w = MinX();
    if (h > MaxY()) h = MaxY();
    if (h < MinY()) h = MinY();
    engine::RectTransform* textRect = _textRectTransform.Get();
    if (Controls(Mode::Horizontal)) {
        self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w + Padding.x);
        if (ResizeTextObject && textRect)
            textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w + Padding.x);
    }
    if (Controls(Mode::Vertical)) {
        self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + Padding.y);
        if (ResizeTextObject && textRect)
            textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + Padding.y);
    }
    _lastText = label->text;
    _lastControlAxes = ControlAxes;
    _lastSize = self->GetSize();
    _forceRefresh = false;
}

}  // namespace game
