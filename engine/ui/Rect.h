// An axis-aligned rectangle in UI pixels: its lower-left corner and its size.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 Size() const { return {width, height}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
    bool IsEmpty() const { return !(width > 0) || !(height > 0); }
    Rect Intersect(const Rect& o) const {
        glm::vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        glm::vec2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        if (hi.x < lo.x) hi.x = lo.x;
        if (hi.y < lo.y) hi.y = lo.y;
        return FromMinMax(lo, hi);
    }
};

}  // namespace engine
