/*
 * Answers plane questions from the signs of cross products, without any state. DoIntersect
 * compares orientations and falls back on bounding boxes for collinear points, and CheckIntersect
 * applies it to each polygon edge. The polygon tests close the ring themselves, so the first point
 * need not be repeated at the end.
 */
#include "game/hud/demo/VectorHelper.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

bool VectorHelper::OnSegment(glm::vec2 p, glm::vec2 q, glm::vec2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

VectorHelper::Turn VectorHelper::Orientation(glm::vec2 p, glm::vec2 q, glm::vec2 r) {
    // The sign is opposite to Cross: (0,0), (1,0), (1,1) gives 0 * 0 - 1 * 1 = -1, a
    // counterclockwise turn.
    const float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (v == 0) return Turn::Collinear;
    return v > 0 ? Turn::Clockwise : Turn::CounterClockwise;
}

bool VectorHelper::DoIntersect(glm::vec2 p1, glm::vec2 q1, glm::vec2 p2, glm::vec2 q2) {
    const Turn o1 = Orientation(p1, q1, p2), o2 = Orientation(p1, q1, q2);
    const Turn o3 = Orientation(p2, q2, p1), o4 = Orientation(p2, q2, q1);
    // Each segment's ends fall differently about the other's line. Collinear counts as a value of
    // its own, so a T-shaped touch passes here too.
    if (o1 != o2 && o3 != o4) return true;
    // What remains is an end on the other segment's line, as with overlapping collinear segments;
    // it counts only inside that segment's box.
    if (o1 == Turn::Collinear && OnSegment(p1, p2, q1)) return true;
    if (o2 == Turn::Collinear && OnSegment(p1, q2, q1)) return true;
    if (o3 == Turn::Collinear && OnSegment(p2, p1, q2)) return true;
    return o4 == Turn::Collinear && OnSegment(p2, q1, q2);
}

bool VectorHelper::CheckIntersect(glm::vec2 a, glm::vec2 b, const std::vector<glm::vec2>& polygon) {
    const size_t n = polygon.size();
    for (size_t i = 0; n >= 2 && i < n; ++i)
        if (DoIntersect(a, b, polygon[i], polygon[(i + 1) % n])) return true;
    return false;
}

bool VectorHelper::IsPointInPolygon(glm::vec2 point, const std::vector<glm::vec2>& polygon) {
    if (polygon.size() < 3) return false;
    glm::vec2 lo = polygon.front(), hi = polygon.front();
    for (const glm::vec2& p : polygon) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y) return false;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        // The first test makes a.y and b.y differ, so the division is defined. For the square
        // (0,0)-(2,2) and the point (1,1), only the edge at x = 2 crosses to the right: one
        // toggle, inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool VectorHelper::IsLeft(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, c) > 0;
}

glm::vec3 VectorHelper::RotateVector(const glm::vec3& v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

float VectorHelper::DistanceTo(glm::vec2 a, glm::vec2 b) {
    return glm::distance(a, b);
}

}  // namespace game
