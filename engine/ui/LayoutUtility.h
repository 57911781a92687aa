// The preferred size of an object, as layout groups and size fitters read it.
//
// In order: a LayoutElement's override, a vertical layout group's need, a label's text (its
// height wrapped at the object's current width), otherwise the object's current size.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    // A height is taken at the width given (the object's current width when none is).
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis, float width = -1);
    // The same without the object's own LayoutElement (what a size fitter reads).
    static float GetContentPreferredSize(const RectTransform& rect, RectTransform::Axis axis,
                                         float width = -1);
    static bool IgnoresLayout(const GameObject& go);
};

}  // namespace engine
