#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform& rt = RectTransform::Of(GetGameObject());
    if (horizontalFit == FitMode::PreferredSize)
        rt.SetSizeWithCurrentAnchors(
            RectTransform::Axis::Horizontal,
            LayoutUtility::GetContentPreferredSize(rt, RectTransform::Axis::Horizontal));
    if (verticalFit == FitMode::PreferredSize)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetContentPreferredSize(
                                                                        rt, RectTransform::Axis::Vertical));
}

void ContentSizeFitter::SetDirty() {
    if (IsRegistered()) LayoutRebuilder::Of(GetEngine()).MarkDirty(RectTransform::Of(GetGameObject()));
}

}  // namespace engine
