// A picture on a canvas: a sprite by name, tinted by its colour, optionally filled in part.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Where a fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
    // Radial90: the corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3.
    // Radial180 and Radial360: the edge Bottom 0, Left 1, Top 2, Right 3.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }

    // The visible part in the object's local space, counter-clockwise and drawable as a
    // triangle fan from its first point (the pie's centre for radial fills); empty when
    // nothing is filled. The whole rectangle unless the image is filled.
    std::vector<glm::vec2> VisiblePolygon() const;
};

}  // namespace engine
