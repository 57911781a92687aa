#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

float Graphic::VisibleAlpha() const {
    return color.a * CanvasGroup::CombinedAlpha(GetGameObject());
}

}  // namespace engine
