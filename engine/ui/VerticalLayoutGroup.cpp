#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

std::vector<RectTransform*> VerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& c : GetTransform().GetChildren()) {
        GameObject* go = c.Get();
        if (!go || !go->ActiveSelf() || go->IsDestroyRequested() || LayoutUtility::IgnoresLayout(*go))
            continue;
        if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

float VerticalLayoutGroup::ChildWidth(const RectTransform& child, float innerWidth) const {
    if (!childControlWidth) return child.GetSize().x;
    if (childForceExpandWidth) return innerWidth;
    return std::min(LayoutUtility::GetPreferredSize(child, RectTransform::Axis::Horizontal), innerWidth);
}

float VerticalLayoutGroup::ChildHeight(const RectTransform& child, float width) const {
    return childControlHeight ? LayoutUtility::GetPreferredSize(child, RectTransform::Axis::Vertical, width)
                              : child.GetSize().y;
}

float VerticalLayoutGroup::PreferredWidth() const {
    float w = 0;
    for (RectTransform* c : LayoutChildren())
        w = std::max(w, childControlWidth
                            ? LayoutUtility::GetPreferredSize(*c, RectTransform::Axis::Horizontal)
                            : c->GetSize().x);
    return padding.left + padding.right + w;
}

float VerticalLayoutGroup::PreferredHeight(float width) const {
    auto children = LayoutChildren();
    if (width < 0) width = RectTransform::Of(GetGameObject()).GetSize().x;
    float innerW = width - padding.left - padding.right;
    float h = padding.top + padding.bottom;
    for (RectTransform* c : children) h += ChildHeight(*c, ChildWidth(*c, innerW));
    if (children.size() > 1) h += spacing * static_cast<float>(children.size() - 1);
    return h;
}

void VerticalLayoutGroup::Rebuild() {
    RectTransform& self = RectTransform::Of(GetGameObject());
    Rect r = self.GetRect();
    auto children = LayoutChildren();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    // Widths first: a wrapped label's height depends on the width it gets.
    std::vector<float> widths, heights;
    float total = 0;
    for (RectTransform* c : children) {
        widths.push_back(ChildWidth(*c, innerW));
        heights.push_back(ChildHeight(*c, widths.back()));
        total += heights.back();
    }
    if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    float extra = innerH - total;
    if (childControlHeight && childForceExpandHeight && extra > 0 && !children.empty()) {
        for (float& h : heights) h += extra / static_cast<float>(children.size());
        total = innerH;
    }
    float fx = AnchorFractionX(childAlignment), fy = AnchorFractionY(childAlignment);
    float y = padding.top + std::max(0.0f, innerH - total) * (1.0f - fy);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float w = widths[i], h = heights[i];
        float x = padding.left + (innerW - w) * fx;
        c.anchorMin = c.anchorMax = glm::vec2(0.0f, 1.0f);
        c.sizeDelta = {w, h};
        c.SetAnchoredPosition({x + w * c.pivot.x, -(y + h * (1.0f - c.pivot.y))});
        y += h + spacing;
    }
}

void VerticalLayoutGroup::SetDirty() {
    if (IsRegistered()) LayoutRebuilder::Of(GetEngine()).MarkDirty(RectTransform::Of(GetGameObject()));
}

}  // namespace engine
