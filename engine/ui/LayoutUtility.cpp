#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

bool LayoutUtility::IgnoresLayout(const GameObject& go) {
    auto* le = go.GetComponent<LayoutElement>();
    return le && le->IsEnabled() && le->ignoreLayout;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis, float width) {
    if (auto* le = rect.GetGameObject().GetComponent<LayoutElement>(); le && le->IsEnabled()) {
        float v = axis == RectTransform::Axis::Horizontal ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return v;
    }
    return GetContentPreferredSize(rect, axis, width);
}

float LayoutUtility::GetContentPreferredSize(const RectTransform& rect, RectTransform::Axis axis,
                                             float width) {
    const GameObject& go = rect.GetGameObject();
    bool horizontal = axis == RectTransform::Axis::Horizontal;
    if (width < 0) width = rect.GetSize().x;
    if (auto* group = go.GetComponent<VerticalLayoutGroup>(); group && group->IsEnabled())
        return horizontal ? group->PreferredWidth() : group->PreferredHeight(width);
    if (auto* label = go.GetComponent<Label>(); label && label->IsEnabled()) {
        glm::vec2 p = horizontal ? label->GetPreferredValues() : label->GetPreferredValues(width);
        return horizontal ? p.x : p.y;
    }
    return rect.GetSize()[horizontal ? 0 : 1];
}

}  // namespace engine
