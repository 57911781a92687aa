#include <gtest/gtest.h>

#include "engine/render/SpriteShape.h"

namespace {

using engine::SpriteShape;
using engine::SpriteShapes;

constexpr SpriteShape kAll[] = {SpriteShape::RoundedRect, SpriteShape::Pill,    SpriteShape::Circle,
                                SpriteShape::Ring,        SpriteShape::Diamond, SpriteShape::Gem,
                                SpriteShape::Triangle,    SpriteShape::Star,    SpriteShape::Burst,
                                SpriteShape::Heart,       SpriteShape::Bar,     SpriteShape::Hole};

TEST(SpriteShape, NamesRoundTripAndOtherSpritesAreNotShapes) {
    for (SpriteShape s : kAll)
        EXPECT_EQ(SpriteShapes::Parse(SpriteShapes::Name(s)), s) << SpriteShapes::Name(s);
    for (const char* other : {"", "loading_bg", "shape/", "shape/Circle", "circle", "shape/circle "})
        EXPECT_EQ(SpriteShapes::Parse(other), std::nullopt) << other;
}

TEST(SpriteShape, EachShapeFillsWhereItShouldInsideItsRectangle) {
    // A rectangle away from the origin, so positions are the rectangle's, not the unit square's.
    const engine::Rect r{100, 200, 100, 100};
    auto at = [&](float u, float v) { return glm::vec2(r.x + u * r.width, r.y + v * r.height); };
    struct Case {
        SpriteShape shape;
        glm::vec2 uv;
        bool inside;
    } cases[] = {
        {SpriteShape::RoundedRect, {0.5f, 0.5f}, true},  {SpriteShape::RoundedRect, {0.01f, 0.01f}, false},
        {SpriteShape::RoundedRect, {0.05f, 0.5f}, true}, {SpriteShape::Pill, {0.1f, 0.1f}, false},
        {SpriteShape::Circle, {0.5f, 0.95f}, true},      {SpriteShape::Circle, {0.9f, 0.9f}, false},
        {SpriteShape::Ring, {0.5f, 0.5f}, false},        {SpriteShape::Ring, {0.5f, 0.95f}, true},
        {SpriteShape::Diamond, {0.2f, 0.2f}, false},     {SpriteShape::Diamond, {0.5f, 0.9f}, true},
        {SpriteShape::Gem, {0.5f, 0.05f}, true},         {SpriteShape::Gem, {0.1f, 0.1f}, false},
        {SpriteShape::Triangle, {0.05f, 0.5f}, true},    {SpriteShape::Triangle, {0.9f, 0.9f}, false},
        {SpriteShape::Star, {0.5f, 0.97f}, true},        {SpriteShape::Star, {0.5f, 0.1f}, false},
        {SpriteShape::Burst, {0.5f, 0.5f}, true},        {SpriteShape::Burst, {0.95f, 0.95f}, false},
        {SpriteShape::Heart, {0.5f, 0.4f}, true},        {SpriteShape::Heart, {0.5f, 0.9f}, false},
        {SpriteShape::Bar, {0.5f, 0.5f}, true},          {SpriteShape::Bar, {0.5f, 0.8f}, false},
        {SpriteShape::Hole, {0.5f, 0.5f}, false},        {SpriteShape::Hole, {0.51f, 0.51f}, false},
        {SpriteShape::Hole, {0.5f, 0.53f}, true},        {SpriteShape::Hole, {0.99f, 0.99f}, true},
        {SpriteShape::Hole, {0.01f, 0.5f}, true},        {SpriteShape::Hole, {0.02f, 0.97f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteShapes::Contains(c.shape, r, at(c.uv.x, c.uv.y)), c.inside)
            << SpriteShapes::Name(c.shape) << " at " << c.uv.x << ", " << c.uv.y;
    // Every part of every shape stays inside its rectangle.
    for (SpriteShape s : kAll)
        for (const auto& fan : SpriteShapes::Fans(s, r))
            for (glm::vec2 p : fan) {
                EXPECT_GE(p.x, r.x - 1e-3f) << SpriteShapes::Name(s);
                EXPECT_LE(p.x, r.x + r.width + 1e-3f) << SpriteShapes::Name(s);
                EXPECT_GE(p.y, r.y - 1e-3f) << SpriteShapes::Name(s);
                EXPECT_LE(p.y, r.y + r.height + 1e-3f) << SpriteShapes::Name(s);
            }
}

TEST(SpriteShape, AHoleInAWideRectangleDimsRightIntoEachCorner) {
    const engine::Rect r{-200, -50, 400, 100};
    EXPECT_FALSE(SpriteShapes::Contains(SpriteShape::Hole, r, {0, 0}));
    EXPECT_FALSE(SpriteShapes::Contains(SpriteShape::Hole, r, {2, 1})) << "the hole is 5 across";
    for (glm::vec2 corner :
         {glm::vec2(199, 49), glm::vec2(-199, 49), glm::vec2(-199, -49), glm::vec2(199, -49)})
        EXPECT_TRUE(SpriteShapes::Contains(SpriteShape::Hole, r, corner)) << corner.x << ", " << corner.y;
}

}  // namespace
