// Sprites drawn from shapes: an image whose sprite names one of these is drawn as that outline,
// filled with its colour and fitted to its rectangle, so icons and rounded panels need no pictures.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

enum class SpriteShape {
    RoundedRect,  // corners rounded by a tenth of the shorter side
    Pill,         // corners rounded by half the shorter side
    Circle,       // the ellipse inside the rectangle
    Ring,         // that ellipse without its middle: a band 0.28 of its radius wide
    Diamond,      // corners at the middles of the sides
    Gem,          // a cut stone: flat top, slanted shoulders, point at the bottom
    Triangle,     // pointing right (a play sign)
    Star,         // five points, one up
    Burst,        // twelve short rays around a disc (a shine behind rewards)
    Heart,
    Bar,  // a thin bar across the middle with round ends (crosses, ticks, strokes)
    // All but a round hole in the middle, kHoleShare of the shorter side across: made far larger
    // than the screen, it dims everything but the hole (a tutorial's spotlight).
    Hole,
};

class SpriteShapes {
public:
    // How much of its rectangle's shorter side a Hole's hole takes.
    static constexpr float kHoleShare = 0.05f;

    // The sprite name of a shape ("shape/circle") and back; other names are not shapes.
    static std::string Name(SpriteShape shape);
    static std::optional<SpriteShape> Parse(std::string_view sprite);

    // The shape inside r as triangle fans, each drawable from its first point, counter-clockwise.
    static std::vector<std::vector<glm::vec2>> Fans(SpriteShape shape, const Rect& r);
    // Whether p lies inside the shape drawn in r.
    static bool Contains(SpriteShape shape, const Rect& r, glm::vec2 p);
};

}  // namespace engine
