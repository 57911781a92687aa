#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* r = go.GetComponent<RectTransform>()) return *r;
    return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = GetTransform().GetParent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::GetSize() const {
    glm::vec2 parentSize{0.0f};
    if (RectTransform* p = ParentRect()) parentSize = p->GetSize();
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    float parentSize = 0;
    if (RectTransform* p = ParentRect()) parentSize = p->GetSize()[i];
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize;
}

Rect RectTransform::GetRect() const {
    glm::vec2 size = GetSize();
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    if (!p) return glm::vec2(0.0f);
    Rect pr = p->GetRect();
    glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return pr.Min() + anchor * pr.Size();
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
    glm::vec3 lp = GetTransform().localPosition;
    return glm::vec2(lp) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    glm::vec2 p = AnchorReference() + position;
    GetTransform().localPosition.x = p.x;
    GetTransform().localPosition.y = p.y;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    glm::vec2 ap = GetAnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(ap);
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    SetAnchoredPosition(glm::vec2(0.0f));
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    glm::mat4 m = GetTransform().LocalToWorld();
    auto world = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
            world(r.x + r.width, r.y)};
}

Rect RectTransform::GetWorldRect() const {
    auto c = GetWorldCorners();
    glm::vec2 lo{c[0]}, hi{c[0]};
    for (auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::WorldToLocal(const glm::vec3& world) const {
    glm::mat4 inv = glm::inverse(GetTransform().LocalToWorld());
    return glm::vec2(inv * glm::vec4(world, 1.0f));
}

}  // namespace engine
