#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int v = 1; v <= 35; ++v) {
        auto ease = static_cast<Ease>(v);
        SCOPED_TRACE("ease " + std::to_string(v));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    }
}

struct Worked {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the formulas (Back overshoot 1.70158, Elastic amplitude 1 and
// period 0.3 / 0.45, one flash).
const Worked kMidpoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.292893f},
    {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::InOutSine, 0.25f, 0.146447f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.133975f},
    {Ease::OutCirc, 0.5f, 0.866025f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::Flash, 0.25f, 0.25f},
    {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},
    {Ease::InOutFlash, 0.25f, 0.125f},
};

TEST(Easing, MidpointsMatchWorkedValues) {
    for (const Worked& w : kMidpoints) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(w.ease)) + " at " + std::to_string(w.t));
        EXPECT_NEAR(Easing::Evaluate(w.ease, w.t), w.expected, 2e-5f);
    }
}

TEST(Easing, InAndOutMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},     {Ease::InQuad, Ease::OutQuad},
                             {Ease::InCubic, Ease::OutCubic},   {Ease::InQuart, Ease::OutQuart},
                             {Ease::InQuint, Ease::OutQuint},   {Ease::InExpo, Ease::OutExpo},
                             {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},
                             {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic}};
    for (auto& p : pairs)
        for (float t : {0.1f, 0.37f, 0.5f, 0.81f}) {
            SCOPED_TRACE("ease " + std::to_string(static_cast<int>(p[0])) + " at " + std::to_string(t));
            EXPECT_NEAR(Easing::Evaluate(p[0], t), 1.0f - Easing::Evaluate(p[1], 1.0f - t), 2e-5f);
        }
}

TEST(Easing, ParametersChangeTheShape) {
    // No overshoot: Back becomes a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // An amplitude below 1 counts as 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 0.2f), Easing::Evaluate(Ease::OutElastic, 0.5f),
                1e-6f);
    // A longer period: OutElastic at 0.5 with period 0.6 has s = 0.15: 2^-5 sin(0.35 * 2pi / 0.6) + 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.6f),
                1.0f + 0.03125f * std::sin(0.35f * 2.0f * 3.14159265f / 0.6f), 1e-5f);
    // Two flashes go there and back: the end is the start value.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.25f, 2.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.75f, 2.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 1.0f, 3.0f), 1.0f, 1e-6f);
}

TEST(Easing, UnknownValuesEaseAsOutQuad) {
    EXPECT_FALSE(Easing::IsKnown(static_cast<Ease>(0)));
    EXPECT_FALSE(Easing::IsKnown(static_cast<Ease>(37)));
    EXPECT_TRUE(Easing::IsKnown(Ease::Custom));
    for (int v : {0, -3, 37, 1000}) EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(v), 0.5f), 0.75f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat tangents: smoothstep.
    engine::AnimationCurve easeInOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(easeInOut.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(easeInOut.Evaluate(0.5f), 0.5f, 1e-6f);
    // Straight line with matching tangents.
    engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_NEAR(line.Evaluate(1.0f), 4.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3.0f), 8.0f, 1e-5f);
    // Leaving the first key with slope 2 and arriving flat: h10 * 2 + h01 = 0.125 * 2 + 0.5.
    engine::AnimationCurve steep({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.75f, 1e-6f);
    // Tangents scale with the span between keys.
    engine::AnimationCurve wide({{0, 0, 0, 1}, {2, 2, 1, 0}});
    EXPECT_NEAR(wide.Evaluate(1.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, OutsideTheKeysAndOddCurves) {
    engine::AnimationCurve c({{0.2f, 3, 0, 0}, {0.8f, 7, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-5.0f), 3.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 3.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 7.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(NAN), 3.0f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve({{0.5f, 4, 0, 0}}).Evaluate(0.9f), 4.0f);
    // Infinite tangent: the segment holds the earlier key's value.
    engine::AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndTheLaterKeyWinsAtASharedTime) {
    engine::AnimationCurve c;
    c.AddKey({1, 10, 0, 0});
    c.AddKey({0, 0, 0, 0});
    c.AddKey({0.5f, 2, 0, 0});
    c.AddKey({0.5f, 5, 0, 0});  // a step at 0.5: authored curves may share a time
    c.AddKey({NAN, 9, 0, 0});   // ignored
    ASSERT_EQ(c.Length(), 4);
    EXPECT_FLOAT_EQ(c.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(c.Keys()[2].value, 5.0f);
    EXPECT_FLOAT_EQ(c.Keys()[3].time, 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5.0f);
}

TEST(AnimationCurve, KeysWithoutAFiniteTimeAreRefusedEverywhere) {
    // Unordered keys with a NaN among them would break the sort and every later search.
    engine::AnimationCurve c(
        {{1, 10, 0, 0}, {NAN, 9, 0, 0}, {0, 0, 0, 0}, {INFINITY, 8, 0, 0}, {0.5f, 2, 0, 0}});
    ASSERT_EQ(c.Length(), 3);
    EXPECT_FLOAT_EQ(c.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(c.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(c.Keys()[2].time, 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.0f);
    // Moving a key to no time at all leaves it where it was.
    EXPECT_EQ(c.MoveKey(1, {NAN, 4, 0, 0}), -1);
    ASSERT_EQ(c.Length(), 3);
    EXPECT_FLOAT_EQ(c.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(c.Keys()[1].value, 2.0f);
}

}  // namespace
