#ifdef REHEARSAL_HAS_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "app/window/ParticleDrawer.h"
#include "app/window/PrimitiveMesh.h"
#include "app/window/RenderTarget.h"
#include "app/window/ShadowMap.h"
#include "app/window/SkyDrawer.h"
#include "app/window/TrailDrawer.h"

using app::PixelSize;
using app::PrimitiveMesh;
using engine::PrimitiveShape;

namespace {

struct Bounds {
    glm::vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
};

Bounds Of(const PrimitiveMesh& m) {
    Bounds b;
    for (const auto& v : m.vertices) {
        b.lo = glm::min(b.lo, v.position);
        b.hi = glm::max(b.hi, v.position);
    }
    return b;
}

TEST(PrimitiveMeshTest, EveryShapeHasItsDocumentedSizeAndSoundTriangles) {
    struct Case {
        PrimitiveShape shape;
        glm::vec3 lo, hi;
        bool closed;  // normals point away from the centre
    };
    const Case cases[] = {
        {PrimitiveShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveShape::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        {PrimitiveShape::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        {PrimitiveShape::Plane, {-5, 0, -5}, {5, 0, 5}, false},
        {PrimitiveShape::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveShape::Ring, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        PrimitiveMesh m = PrimitiveMesh::Build(c.shape, 32, 0.4f);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Bounds b = Of(m);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.lo[k], c.lo[k], 1e-4f);
            EXPECT_NEAR(b.hi[k], c.hi[k], 1e-4f);
        }
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            glm::vec3 a = m.vertices[m.indices[t]].position, b2 = m.vertices[m.indices[t + 1]].position,
                      c2 = m.vertices[m.indices[t + 2]].position;
            // No zero-area triangles except the pinched rows at a sphere's poles.
            if (c.shape != PrimitiveShape::Sphere && c.shape != PrimitiveShape::Capsule) {
                EXPECT_GT(glm::length(glm::cross(b2 - a, c2 - a)), 1e-7f);
            }
        }
        for (const auto& v : m.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            if (c.closed) {
                EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f);
            } else {
                EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
            }
        }
    }
}

TEST(PrimitiveMeshTest, RingsKeepTheirHoleAndSurviveNonsenseWidths) {
    for (auto [asked, expected] :
         {std::pair{0.25f, 0.25f}, std::pair{-1.0f, 0.0f}, std::pair{0.9f, 0.499f}}) {
        SCOPED_TRACE(asked);
        PrimitiveMesh m = PrimitiveMesh::Ring(24, asked);
        float inner = 1.0f;
        for (const auto& v : m.vertices) inner = std::min(inner, glm::length(v.position));
        EXPECT_NEAR(inner, expected, 1e-4f);
    }
}

TEST(RenderTargetTest, TheGameIsDrawnAtItsRequestedResolutionInTheWindowsShape) {
    struct Case {
        PixelSize window, requested, expected;
    };
    const Case cases[] = {
        {{540, 960}, {1080, 1920}, {540, 960}},  // the request is larger: the window's own pixels
        {{540, 960}, {270, 480}, {270, 480}},    // half
        {{1080, 1920}, {540, 960}, {540, 960}},
        {{1920, 1080}, {1080, 1920}, {1920, 1080}},  // a landscape window within a portrait budget
        {{800, 800}, {270, 480}, {270, 270}},        // square window: its shape is kept
        {{540, 960}, {0, 0}, {540, 960}},            // no request
        {{0, 0}, {540, 960}, {0, 0}},                // minimised
        {{540, 960}, {1, 1}, {1, 1}},                // never below a pixel
    };
    for (const Case& c : cases) {
        PixelSize got = app::RenderTarget::FitRenderSize(c.window, c.requested);
        EXPECT_EQ(got, c.expected) << c.window.width << "x" << c.window.height << " asked "
                                   << c.requested.width << "x" << c.requested.height << " got " << got.width
                                   << "x" << got.height;
    }
}

bool InsideNdc(const glm::mat4& m, const glm::vec3& p, float slack = 1e-4f) {
    glm::vec4 c = m * glm::vec4(p, 1);
    glm::vec3 n = glm::vec3(c) / c.w;
    return std::abs(n.x) <= 1 + slack && std::abs(n.y) <= 1 + slack && std::abs(n.z) <= 1 + slack;
}

TEST(ShadowMapTest, TheSunsViewCoversTheCameraSliceAndCastersBetweenItAndTheSun) {
    glm::mat4 view = glm::lookAtLH(glm::vec3(0, 8, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    auto slice = app::ShadowMap::FrustumSlice(view, 60, 9.0f / 16.0f, 0.3f, 40, false, 5);
    ASSERT_EQ(slice.size(), 8u);
    // Far corners lie 40 units down the view direction.
    glm::vec3 forward = glm::normalize(glm::vec3(0, -8, 10));
    EXPECT_NEAR(glm::dot(slice[7] - glm::vec3(0, 8, -10), forward), 40.0f, 1e-3f);

    for (glm::vec3 sun :
         {glm::vec3(1, -1.1f, 0.3f), glm::vec3(0, -1, 0), glm::vec3(0.001f, -1, 0), glm::vec3(0)}) {
        SCOPED_TRACE(sun.x + sun.y * 10 + sun.z * 100);
        // A tall tower outside the slice, between it and the sun, must still be in depth range.
        glm::vec3 dir = glm::length(sun) > 0 ? glm::normalize(sun) : glm::vec3(0, -1, 0);
        glm::vec3 tower = slice[4] - dir * 30.0f;
        glm::mat4 m = app::ShadowMap::FitLightViewProj(sun, slice, {tower}, 2048);
        for (const glm::vec3& p : slice) EXPECT_TRUE(InsideNdc(m, p));
        glm::vec4 c = m * glm::vec4(tower, 1);
        EXPECT_LE(std::abs(c.z / c.w), 1.0f);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) ASSERT_TRUE(std::isfinite(m[i][j]));
    }
}

TEST(ShadowMapTest, SmallCameraMovesShiftTheMapByWholeTexels) {
    const int size = 1024;
    std::vector<glm::vec3> a = {{-10, 0, -10}, {10, 0, 10}, {-10, 0, 10}, {10, 0, -10}};
    std::vector<glm::vec3> b = a;
    for (auto& p : b) p += glm::vec3(0.013f, 0, 0.007f);
    glm::vec3 sun(0, -1, 0.0f);
    glm::mat4 ma = app::ShadowMap::FitLightViewProj(sun, a, {}, size);
    glm::mat4 mb = app::ShadowMap::FitLightViewProj(sun, b, {}, size);
    // The same world point lands on the map at positions that differ by a whole number of texels.
    glm::vec4 pa = ma * glm::vec4(1.234f, 0, 2.345f, 1), pb = mb * glm::vec4(1.234f, 0, 2.345f, 1);
    for (int k = 0; k < 2; ++k) {
        float texels = (pa[k] - pb[k]) * 0.5f * static_cast<float>(size);
        EXPECT_NEAR(texels, std::round(texels), 0.02f) << k;
    }
}

TEST(TrailDrawerTest, RibbonsNarrowAndFadeFromTheHeadAndFaceTheEye) {
    engine::Engine engine;
    auto* trail = engine.CreateGameObject("T")->AddComponent<engine::TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.4f;
    trail->endWidth = 0;
    trail->startColor = glm::vec4(1, 0, 0, 1);
    trail->endColor = glm::vec4(1, 0, 0, 0);
    std::vector<app::TrailVertex> out;
    trail->Advance(0.1f, glm::vec3(0, 0, 0));
    app::TrailDrawer::BuildRibbon(*trail, glm::vec3(0, 10, 0), out);
    EXPECT_TRUE(out.empty());  // a single point is no ribbon

    trail->Advance(0.4f, glm::vec3(1, 0, 0));
    trail->Advance(0.4f, glm::vec3(2, 0, 0));
    app::TrailDrawer::BuildRibbon(*trail, glm::vec3(0, 10, 0), out);
    ASSERT_EQ(out.size(), 12u);  // two segments, two triangles each
    // Seen from above, the ribbon spreads along Z; the head (last point) is full width and colour.
    const app::TrailVertex& headA = out[8];   // right edge at the head
    const app::TrailVertex& headB = out[11];  // left edge at the head
    EXPECT_NEAR(headA.position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(std::abs(headA.position.z - headB.position.z), 0.4f, 1e-4f);
    EXPECT_NEAR(headA.position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(headA.color.a, 1.0f, 1e-5f);
    // The oldest point has aged 0.8 of the trail's time.
    EXPECT_NEAR(out[0].color.a, 0.2f, 1e-4f);
    EXPECT_NEAR(std::abs(out[0].position.z - out[1].position.z), 0.4f * 0.2f, 1e-4f);
    // Ribbons are solid: they sample the sprite where it is opaque.
    for (const app::TrailVertex& v : out) EXPECT_EQ(v.uv, app::UnlitProgram::SolidUv());
}

TEST(ParticleDrawerTest, BillboardsAreTheirSizeAcrossFacingTheCameraWithTheRoundSpriteOnThem) {
    std::vector<app::UnlitVertex> out;
    const glm::vec3 centre(1, 2, 3), right(1, 0, 0), up(0, 0, 1);
    app::ParticleDrawer::AddBillboard(centre, 0.5f, glm::vec4(1, 0, 0, 0.5f), right, up, out);
    ASSERT_EQ(out.size(), 6u);  // two triangles
    for (const app::UnlitVertex& v : out) {
        glm::vec3 d = v.position - centre;
        EXPECT_NEAR(d.y, 0.0f, 1e-6f);  // in the plane of right and up
        EXPECT_NEAR(std::abs(d.x), 0.25f, 1e-6f);
        EXPECT_NEAR(std::abs(d.z), 0.25f, 1e-6f);
        // The sprite's uv runs 0..1 with right and up.
        EXPECT_EQ(v.uv, glm::vec2(d.x > 0 ? 1 : 0, d.z > 0 ? 1 : 0));
        EXPECT_EQ(v.color, glm::vec4(1, 0, 0, 0.5f));
    }
    // The sprite is opaque in its middle (where ribbons sample it) and clear at its rim and corners.
    EXPECT_EQ(app::UnlitProgram::SpriteAlpha(app::UnlitProgram::SolidUv() * 2.0f - 1.0f), 1.0f);
    EXPECT_EQ(app::UnlitProgram::SpriteAlpha({1, 0}), 0.0f);
    EXPECT_EQ(app::UnlitProgram::SpriteAlpha({1, 1}), 0.0f);
}

TEST(SkyDrawerTest, TheSkyCoversTheViewAtTheFarPlaneWithItsGradientAboutTheHorizon) {
    engine::Atmosphere sky;
    sky.skyTop = glm::vec3(0, 0, 1);
    sky.skyHorizon = glm::vec3(1, 1, 1);
    sky.skyBottom = glm::vec3(0, 1, 0);
    // A level camera at (0, 2, 0) looking along +Z.
    const glm::vec3 eye(0, 2, 0);
    const glm::mat4 view = glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const glm::mat4 lenses[] = {glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 100.0f) * view,
                                glm::orthoLH_NO(-3.0f, 3.0f, -5.0f, 5.0f, 0.3f, 100.0f) * view};
    for (const glm::mat4& viewProj : lenses) {
        std::vector<app::UnlitVertex> out;
        app::SkyDrawer::BuildView(sky, viewProj, eye, out);
        ASSERT_FALSE(out.empty());
        glm::vec2 lo(2), hi(-2);
        for (const app::UnlitVertex& v : out) {
            EXPECT_EQ(v.position.z, 1.0f);  // behind every shape
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
            EXPECT_EQ(v.uv, app::UnlitProgram::SolidUv());
            EXPECT_EQ(v.color.a, 1.0f);
            // The middle row looks at the horizon; the sky's own colour above it, the ground's below.
            if (std::abs(v.position.y) < 1e-6f) {
                EXPECT_NEAR(v.color.r, 1.0f, 1e-4f);
            } else if (v.position.y > 0.5f) {
                EXPECT_GT(v.color.b, v.color.g);
            } else if (v.position.y < -0.5f) {
                EXPECT_GT(v.color.g, v.color.b);
            }
        }
        EXPECT_EQ(lo, glm::vec2(-1));
        EXPECT_EQ(hi, glm::vec2(1));
        // Every corner belongs to a triangle, and every triangle's corners are in the grid.
        std::vector<bool> used(out.size());
        for (uint16_t i : app::SkyDrawer::GridTriangles()) {
            ASSERT_LT(i, out.size());
            used[i] = true;
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
    }
}

}  // namespace
#endif
