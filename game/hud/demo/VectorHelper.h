// Plane geometry on points of the ground (x, z as a 2-vector): segment crossings, a point in a
// polygon, the side of a line, a turn about the up axis.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

class VectorHelper {
public:
    enum class Turn { Collinear = 0, Clockwise = 1, CounterClockwise = 2 };

    // Whether q lies within the bounding box of the segment p-r (p, q, r collinear).
    static bool OnSegment(glm::vec2 p, glm::vec2 q, glm::vec2 r);
    static Turn Orientation(glm::vec2 p, glm::vec2 q, glm::vec2 r);
    // Whether segment p1-q1 and segment p2-q2 meet (touching counts).
    static bool DoIntersect(glm::vec2 p1, glm::vec2 q1, glm::vec2 p2, glm::vec2 q2);
    // Whether the segment a-b crosses any edge of the closed polygon.
    static bool CheckIntersect(glm::vec2 a, glm::vec2 b, const std::vector<glm::vec2>& polygon);
    // Crossing count of a ray to the right, tried only inside the polygon's bounding box.
    static bool IsPointInPolygon(glm::vec2 point, const std::vector<glm::vec2>& polygon);
    // Whether c lies to the left of the line from a to b.
    static bool IsLeft(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    // v turned by degrees about the up axis (Y), as an object turns to the right.
    static glm::vec3 RotateVector(const glm::vec3& v, float degrees);
    static float DistanceTo(glm::vec2 a, glm::vec2 b);
};

}  // namespace game
