/*
 * Generates indexed triangle lists for the primitive shapes, centred on the origin with y as the
 * axis of the round ones. Build picks the shape and enforces a minimum segment count; the shape
 * functions then append parts to one mesh through the helpers above them. Each helper takes its
 * base index from the current vertex count, which lets parts be added one after another. Triangles
 * run counterclockwise seen from the side their normals face, and new parts must keep to that for
 * face culling to work.
 */
#include "app/window/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace app {
namespace {

uint32_t Add(PrimitiveMesh& m, glm::vec3 p, glm::vec3 n) {
    m.vertices.push_back(MeshVertex{p, n});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Takes the corners in order around the quad and splits it along the a–c diagonal. The callers'
// corner order decides which side is the front.
void Quad(PrimitiveMesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A flat disc facing up (+1) or down (-1) at height y.
void Disc(PrimitiveMesh& m, int segments, float radius, float y, float facing) {
    uint32_t centre = Add(m, {0, y, 0}, {0, facing, 0});
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    // The last rim vertex repeats the first position, so the triangles can use i + 1 without
    // wrapping round.
    for (int i = 0; i <= segments; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        Add(m, {radius * std::cos(a), y, radius * std::sin(a)}, {0, facing, 0});
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i), b = a + 1;
        // Seen from above, growing angles run clockwise here (x towards z), so the upward disc
        // swaps its rim vertices to face up.
        if (facing > 0)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

// Latitude rings between the polar angles theta0..theta1 of a sphere of radius r, shifted by yOffset;
// rings counts the bands.
void SphereBand(PrimitiveMesh& m, int segments, int rings, float r, float theta0, float theta1,
                float yOffset) {
    // Vertices form a grid of rings + 1 rows by segments + 1 columns, the last column repeating
    // the first. Polar angle 0 is the top. With 32 segments and 16 rings that is 17 × 33 = 561
    // vertices and 3072 indices.
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= rings; ++j) {
        float theta = theta0 + (theta1 - theta0) * static_cast<float>(j) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            float phi = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            Add(m, n * r + glm::vec3(0, yOffset, 0), n);
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            uint32_t a = first + static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
            // In a band touching a pole, one whole row lies on a single point, so one triangle of
            // each quad there has no area and draws nothing.
            Quad(m, a, a + 1, a + 1 + stride, a + stride);
        }
}

// An open tube of radius r from y0 to y1 with outward normals.
void Tube(PrimitiveMesh& m, int segments, float r, float y0, float y1) {
    // Vertices alternate bottom and top, so column i starts at first + 2i and its neighbour is two
    // further on.
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        glm::vec3 n(std::cos(a), 0, std::sin(a));
        Add(m, {r * n.x, y0, r * n.z}, n);
        Add(m, {r * n.x, y1, r * n.z}, n);
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i) * 2;
        Quad(m, a, a + 1, a + 3, a + 2);
    }
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(engine::PrimitiveShape shape, int segments, float ringInner) {
    // Fewer than three segments enclose no area. The round shapes divide by this count and do not
    // check it themselves, so direct callers must keep to the same minimum.
    segments = std::max(segments, 3);
    switch (shape) {
        case engine::PrimitiveShape::Box:
            return Box();
        case engine::PrimitiveShape::Sphere:
            return Sphere(segments);
        case engine::PrimitiveShape::Capsule:
            return Capsule(segments);
        case engine::PrimitiveShape::Cylinder:
            return Cylinder(segments);
        case engine::PrimitiveShape::Plane:
            return Plane();
        case engine::PrimitiveShape::Cone:
            return Cone(segments);
        case engine::PrimitiveShape::Ring:
            return Ring(segments, ringInner);
    }
    // Reached only by a value outside the cases above.
    return Box();
}

PrimitiveMesh PrimitiveMesh::Box() {
    PrimitiveMesh m;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, since a corner shared between faces could hold only
    // one normal and would lose the hard edge.
    for (const glm::vec3& n : normals) {
        // Two axes spanning the face.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // With v = n × u, the cross product u × v gives n back, so the same corner order faces
        // outwards on all six sides.
        glm::vec3 v = glm::cross(n, u);
        glm::vec3 c = n * 0.5f;
        uint32_t a = Add(m, c - u * 0.5f - v * 0.5f, n);
        uint32_t b = Add(m, c + u * 0.5f - v * 0.5f, n);
        uint32_t d = Add(m, c + u * 0.5f + v * 0.5f, n);
        uint32_t e = Add(m, c - u * 0.5f + v * 0.5f, n);
        Quad(m, a, b, d, e);
    }
    return m;
}

PrimitiveMesh PrimitiveMesh::Sphere(int segments) {
    PrimitiveMesh m;
    // Half as many bands as segments keeps the cells roughly square, because the polar angle spans
    // half the turn that the segments do.
    SphereBand(m, segments, std::max(segments / 2, 2), 0.5f, 0, glm::pi<float>(), 0);
    return m;
}

PrimitiveMesh PrimitiveMesh::Capsule(int segments) {
    PrimitiveMesh m;
    int capRings = std::max(segments / 4, 2);
    // The hemispheres are moved out by the tube's half length, making the total height 2: 0.5 +
    // 0.5 above the origin and the same below. Where cap and tube meet, their normals agree, so
    // the joint shades smoothly.
    SphereBand(m, segments, capRings, 0.5f, 0, glm::half_pi<float>(), 0.5f);
    Tube(m, segments, 0.5f, -0.5f, 0.5f);
    SphereBand(m, segments, capRings, 0.5f, glm::half_pi<float>(), glm::pi<float>(), -0.5f);
    return m;
}

PrimitiveMesh PrimitiveMesh::Cylinder(int segments) {
    PrimitiveMesh m;
    Tube(m, segments, 0.5f, -1.0f, 1.0f);
    // The caps have rim vertices separate from the tube's, with vertical normals, which keeps the
    // edge sharp.
    Disc(m, segments, 0.5f, 1.0f, 1);
    Disc(m, segments, 0.5f, -1.0f, -1);
    return m;
}

PrimitiveMesh PrimitiveMesh::Plane() {
    PrimitiveMesh m;
    uint32_t a = Add(m, {-5, 0, -5}, {0, 1, 0});
    uint32_t b = Add(m, {5, 0, -5}, {0, 1, 0});
    uint32_t c = Add(m, {5, 0, 5}, {0, 1, 0});
    uint32_t d = Add(m, {-5, 0, 5}, {0, 1, 0});
    Quad(m, a, d, c, b);
    return m;
}

PrimitiveMesh PrimitiveMesh::Cone(int segments) {
    PrimitiveMesh m;
    // Side normals lean up by the slope: radius 0.5 over height 1.
    const float r = 0.5f, h = 1.0f;
    // The side drops 1 while moving out 0.5, so its perpendicular is (1, 0.5), normalised to about
    // (0.894, 0.447): outward part first, upward part second.
    glm::vec2 slope = glm::normalize(glm::vec2(h, r));
    for (int i = 0; i < segments; ++i) {
        float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
        float am = 0.5f * (a0 + a1);
        auto normal = [&](float a) {
            return glm::vec3(slope.x * std::cos(a), slope.y, slope.x * std::sin(a));
        };
        // The tip has no single normal, so each segment gets its own tip vertex, using the
        // direction halfway between its two edges.
        uint32_t tip = Add(m, {0, 0.5f, 0}, normal(am));
        uint32_t p0 = Add(m, {r * std::cos(a0), -0.5f, r * std::sin(a0)}, normal(a0));
        uint32_t p1 = Add(m, {r * std::cos(a1), -0.5f, r * std::sin(a1)}, normal(a1));
        m.indices.insert(m.indices.end(), {tip, p1, p0});
    }
    Disc(m, segments, r, -0.5f, -1);
    return m;
}

PrimitiveMesh PrimitiveMesh::Ring(int segments, float innerRadius) {
    PrimitiveMesh m;
    // Staying below the outer radius of 0.5 keeps the ring from collapsing or turning inside out.
    // An inner radius of 0 gives a full disc.
    float inner = std::clamp(innerRadius, 0.0f, 0.499f);
    for (int i = 0; i <= segments; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        glm::vec3 dir(std::cos(a), 0, std::sin(a));
        Add(m, dir * inner, {0, 1, 0});
        Add(m, dir * 0.5f, {0, 1, 0});
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = static_cast<uint32_t>(i) * 2;
        // Even indices are inner and odd ones outer; this order faces up, and no underside is
        // built.
        Quad(m, a, a + 2, a + 3, a + 1);
    }
    return m;
}

}  // namespace app
