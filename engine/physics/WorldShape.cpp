/*
 * Answers contact, bounds and ray questions for two families of shape: rounded ones, a segment
 * with a radius around it, and oriented boxes. A sphere is a rounded shape whose segment has no
 * length, so the segment helpers must cope with that. FindContact picks a routine by the two kinds
 * and reports a normal pointing from the other shape towards this one, with the depth to move
 * along it. Ray tests work likewise by kind and expect a unit direction.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Held against squared lengths as well as plain ones; as a squared length it stands for 0.001.
constexpr float kEpsilon = 1e-6f;

// Projects p onto the line and clamps to the ends: on a segment from x = 0 to 10, a point at x =
// 12 gives t = 1.2, cut to 1, so b. A segment without length returns a instead of dividing by
// zero.
glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 < kEpsilon) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest points of segments p1q1 and p2q2 (the classic clamped solution).
void ClosestBetweenSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                            const glm::vec3& q2, glm::vec3& c1, glm::vec3& c2) {
    // Finds s on the first segment, derives t on the second, and redoes s if t had to be clamped.
    // From (0,0,0)-(2,0,0) to (1,1,0)-(1,3,0): s = 0.5 and t = -0.5, so t becomes 0, s is again
    // 0.5, and the points are (1,0,0) and (1,1,0).
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a < kEpsilon && e < kEpsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a < kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e < kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom is about zero and no single s is best, so 0 is taken and
            // t follows from it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The dot products give coordinates along the box's axes in world units, which holds only while
// those axes are unit length and perpendicular.
glm::vec3 ToBoxLocal(const WorldShape& box, const glm::vec3& p) {
    glm::vec3 d = p - box.a;
    return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

// A point inside the box comes back unchanged, and RoundedVsBox relies on that zero distance to
// notice a core that has entered.
glm::vec3 ClosestOnBox(const WorldShape& box, const glm::vec3& p) {
    glm::vec3 local = glm::clamp(ToBoxLocal(box, p), -box.halfExtents, box.halfExtents);
    return box.a + box.axes * local;
}

float DistanceToBox2(const WorldShape& box, const glm::vec3& p) {
    glm::vec3 local = ToBoxLocal(box, p);
    glm::vec3 outside = glm::max(glm::abs(local) - box.halfExtents, glm::vec3(0));
    return glm::dot(outside, outside);
}

// The point of segment ab nearest to the box. The distance to a convex set is convex along a
// segment, so a golden-section search finds its minimum.
glm::vec3 SegmentPointNearestBox(const WorldShape& box, const glm::vec3& a, const glm::vec3& b) {
    if (glm::dot(b - a, b - a) < kEpsilon) return a;
    constexpr float kGolden = 0.6180339887f;
    // Each round drops the part beyond the worse inner point and reuses the other one, so it needs
    // just one new distance. The range shrinks by 0.618 a round, and after 28 rounds about 1.4e-6
    // of the segment is left.
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = DistanceToBox2(box, a + (b - a) * x1), f2 = DistanceToBox2(box, a + (b - a) * x2);
    for (int i = 0; i < 28; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = DistanceToBox2(box, a + (b - a) * x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = DistanceToBox2(box, a + (b - a) * x2);
        }
    }
    float best = 0.5f * (lo + hi);
    float fb = DistanceToBox2(box, a + (b - a) * best);
    // The search only draws near the ends, so they are tested exactly. On a tie a wins over the
    // inner point.
    if (float f0 = DistanceToBox2(box, a); f0 <= fb) best = 0, fb = f0;
    if (DistanceToBox2(box, b) < fb) best = 1;
    return a + (b - a) * best;
}

// v must be of unit length. The helper axis switches to x when v is nearly vertical, as the cross
// product with y would then be close to zero.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    glm::vec3 c =
        std::abs(v.y) < 0.9f ? glm::cross(v, glm::vec3(0, 1, 0)) : glm::cross(v, glm::vec3(1, 0, 0));
    return glm::normalize(c);
}

bool RoundedVsRounded(const WorldShape& s, const WorldShape& o, Contact& contact) {
    glm::vec3 p, q;
    ClosestBetweenSegments(s.a, s.b, o.a, o.b, p, q);
    glm::vec3 d = p - q;
    float dist2 = glm::dot(d, d);
    float reach = s.radius + o.radius;
    if (dist2 > reach * reach) return false;
    float dist = std::sqrt(dist2);
    if (dist > kEpsilon) {
        contact.normal = d / dist;
    } else {
        // The cores meet, so d gives no direction. Any perpendicular to the other segment is used,
        // or straight up if the other is a sphere.
        glm::vec3 axis = o.b - o.a;
        contact.normal =
            glm::dot(axis, axis) > kEpsilon ? AnyPerpendicular(glm::normalize(axis)) : glm::vec3(0, 1, 0);
    }
    contact.depth = reach - dist;
    return true;
}

// The rounded segment's core reaches into the box: push out along the box axis that frees it soonest.
void DeepRoundedVsBox(const WorldShape& s, const WorldShape& box, Contact& contact) {
    // up and down are the distances that bring the whole segment past the positive or negative
    // face. A sphere of radius 0.5 at local y 0.7 in a box of half extent 1 needs 0.3 upwards,
    // plus its radius, so 0.8.
    glm::vec3 la = ToBoxLocal(box, s.a), lb = ToBoxLocal(box, s.b);
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k < 3; ++k) {
        float lo = std::min(la[k], lb[k]), hi = std::max(la[k], lb[k]);
        float up = box.halfExtents[k] - lo, down = hi + box.halfExtents[k];
        if (up <= best) {
            best = up;
            contact.normal = box.axes[k];
        }
        if (down < best) {
            best = down;
            contact.normal = -box.axes[k];
        }
    }
    contact.depth = best + s.radius;
}

bool RoundedVsBox(const WorldShape& s, const WorldShape& box, Contact& contact) {
    glm::vec3 p = SegmentPointNearestBox(box, s.a, s.b);
    glm::vec3 q = ClosestOnBox(box, p);
    glm::vec3 d = p - q;
    float dist2 = glm::dot(d, d);
    if (dist2 > s.radius * s.radius) return false;
    float dist = std::sqrt(dist2);
    if (dist > kEpsilon) {
        contact.normal = d / dist;
        contact.depth = s.radius - dist;
    } else {
        DeepRoundedVsBox(s, box, contact);
    }
    return true;
}

// Separating axis test over the face axes of both boxes and the cross products of their edges. A
// gap on one axis proves them apart; otherwise the axis of least overlap gives normal and depth.
// contact may be partly written even when the result is false.
bool BoxVsBox(const WorldShape& s, const WorldShape& o, Contact& contact) {
    glm::vec3 between = s.a - o.a;
    float best = std::numeric_limits<float>::max();
    auto testAxis = [&](glm::vec3 axis) {
        float len2 = glm::dot(axis, axis);
        if (len2 < kEpsilon) return true;  // parallel edges: the face axes cover it
        axis /= std::sqrt(len2);
        float rs = 0, ro = 0;
        for (int k = 0; k < 3; ++k) {
            // Adds up each box's half width as seen along the axis.
            rs += s.halfExtents[k] * std::abs(glm::dot(s.axes[k], axis));
            ro += o.halfExtents[k] * std::abs(glm::dot(o.axes[k], axis));
        }
        float along = glm::dot(between, axis);
        float overlap = rs + ro - std::abs(along);
        if (overlap < 0) return false;
        if (overlap < best) {
            best = overlap;
            contact.normal = along >= 0 ? axis : -axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!testAxis(s.axes[i]) || !testAxis(o.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!testAxis(glm::cross(s.axes[i], o.axes[j]))) return false;
    contact.depth = best;
    return true;
}

// Solves t * t + 2bt + c = 0, which needs dir of unit length. From 5 away straight at a radius of
// 1: b = -5, c = 24, disc = 1, t = 4. A negative t is refused.
bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& centre, float radius,
               float& t) {
    glm::vec3 m = origin - centre;
    float b = glm::dot(m, dir);
    float c = glm::dot(m, m) - radius * radius;
    if (c > 0 && b > 0) return false;
    float disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// The side of the finite cylinder between a and b (caps excluded).
bool RayCylinderSide(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                     float radius, float& t) {
    glm::vec3 axis = b - a;
    float len = glm::length(axis);
    if (len < kEpsilon) return false;
    axis /= len;
    glm::vec3 m = origin - a;
    // Without their parts along the axis, ray and cylinder reduce to a line against a circle. A
    // ray parallel to the axis cannot cross the side and is left to the cap spheres.
    glm::vec3 dPerp = dir - axis * glm::dot(dir, axis);
    glm::vec3 mPerp = m - axis * glm::dot(m, axis);
    float qa = glm::dot(dPerp, dPerp);
    if (qa < kEpsilon) return false;
    float qb = glm::dot(mPerp, dPerp);
    float qc = glm::dot(mPerp, mPerp) - radius * radius;
    float disc = qb * qb - qa * qc;
    if (disc < 0) return false;
    t = (-qb - std::sqrt(disc)) / qa;
    if (t < 0) return false;
    float along = glm::dot(m + dir * t, axis);
    return along >= 0 && along <= len;
}

bool RayRounded(const WorldShape& s, const glm::vec3& origin, const glm::vec3& dir, float& t,
                glm::vec3& normal) {
    glm::vec3 nearest = ClosestOnSegment(origin, s.a, s.b);
    // After this test the earliest of the cap and side hits is where the ray enters.
    if (glm::distance(origin, nearest) <= s.radius) return false;
    float best = std::numeric_limits<float>::max(), hit;
    if (RaySphere(origin, dir, s.a, s.radius, hit)) best = std::min(best, hit);
    if (RaySphere(origin, dir, s.b, s.radius, hit)) best = std::min(best, hit);
    if (RayCylinderSide(origin, dir, s.a, s.b, s.radius, hit)) best = std::min(best, hit);
    if (best == std::numeric_limits<float>::max()) return false;
    t = best;
    glm::vec3 point = origin + dir * t;
    normal = glm::normalize(point - ClosestOnSegment(point, s.a, s.b));
    return true;
}

bool RayBox(const WorldShape& box, const glm::vec3& origin, const glm::vec3& dir, float& t,
            glm::vec3& normal) {
    glm::vec3 o = ToBoxLocal(box, origin);
    glm::vec3 d{glm::dot(dir, box.axes[0]), glm::dot(dir, box.axes[1]), glm::dot(dir, box.axes[2])};
    if (glm::all(glm::lessThanEqual(glm::abs(o), box.halfExtents))) return false;
    // Narrows the ray to the stretch inside all three pairs of faces. From (-5, 0, 0) along +x at
    // a box of half extent 1, x gives 4 to 6, so t = 4 and the normal is -x.
    float tNear = -std::numeric_limits<float>::max(), tFar = std::numeric_limits<float>::max();
    int face = 0;
    float faceSign = 1;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < kEpsilon) {
            if (std::abs(o[k]) > box.halfExtents[k]) return false;
            continue;
        }
        float t1 = (-box.halfExtents[k] - o[k]) / d[k], t2 = (box.halfExtents[k] - o[k]) / d[k];
        float sign = -1;
        // A ray running against the axis enters through the positive face, so the normal's sign
        // flips too.
        if (t1 > t2) std::swap(t1, t2), sign = 1;
        if (t1 > tNear) tNear = t1, face = k, faceSign = sign;
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tNear < 0) return false;
    t = tNear;
    normal = box.axes[face] * faceSign;
    return true;
}

}  // namespace

WorldShape WorldShape::Sphere(const glm::vec3& centre, float radius) {
    WorldShape s;
    s.kind = Kind::Rounded;
    s.a = s.b = centre;
    s.radius = std::max(radius, 0.0f);
    return s;
}

WorldShape WorldShape::Capsule(const glm::vec3& p0, const glm::vec3& p1, float radius) {
    WorldShape s = Sphere(p0, radius);
    s.b = p1;
    return s;
}

WorldShape WorldShape::Box(const glm::vec3& centre, const glm::mat3& axes, const glm::vec3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.a = s.b = centre;
    s.axes = axes;
    s.halfExtents = glm::max(halfExtents, glm::vec3(0));
    return s;
}

Bounds WorldShape::ComputeBounds() const {
    if (kind == Kind::Rounded) {
        glm::vec3 r(radius);
        return {glm::min(a, b) - r, glm::max(a, b) + r};
    }
    // The absolute axes give the reach along each world axis: a cube of half extent 1 turned 45
    // degrees about y reaches about 1.414 in x and z.
    glm::vec3 extent = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                       glm::abs(axes[2]) * halfExtents.z;
    return {a - extent, a + extent};
}

bool WorldShape::FindContact(const WorldShape& other, Contact& contact) const {
    if (kind == Kind::Rounded && other.kind == Kind::Rounded) return RoundedVsRounded(*this, other, contact);
    if (kind == Kind::Box && other.kind == Kind::Box) return BoxVsBox(*this, other, contact);
    if (kind == Kind::Rounded) return RoundedVsBox(*this, other, contact);
    // The routine takes the rounded shape first, so the roles are swapped and the normal is turned
    // back.
    if (!RoundedVsBox(other, *this, contact)) return false;
    contact.normal = -contact.normal;
    return true;
}

bool WorldShape::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         float& distance, glm::vec3& normal) const {
    float t = 0;
    bool hit = kind == Kind::Rounded ? RayRounded(*this, origin, direction, t, normal)
                                     : RayBox(*this, origin, direction, t, normal);
    // distance is written only on a hit within reach, but normal may already have changed.
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

}  // namespace engine
