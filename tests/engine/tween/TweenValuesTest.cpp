// What each kind of tween writes, and when.
#include <glm/gtc/quaternion.hpp>

#include "TweenFixture.h"
#include "engine/core/AnimationCurve.h"

namespace {

using engine::Ease;
using engine::RotateMode;
using engine::Tween;
using tweentest::AlphaProbe;
using tweentest::TweenTest;

// OutQuad at half time is 1 - (1 - 0.5) squared, or 0.75, so x stands at 1 + 2 * 0.75 = 2.5. At
// the end the comparison is exact, as the last write must be the target itself and not a rounded
// interpolation.
TEST_F(TweenTest, MoveReachesItsTargetInItsDurationWithOutQuadByDefault) {
    T().localPosition = {1, 2, 3};
    Tween t = Tween::Move(T(), {3, 6, -1}, 0.5f);
    Frames(15);  // half way: OutQuad gives 0.75
    EXPECT_NEAR(T().localPosition.x, 1 + 2 * 0.75f, 1e-4f);
    EXPECT_NEAR(T().localPosition.y, 2 + 4 * 0.75f, 1e-4f);
    EXPECT_NEAR(T().localPosition.z, 3 - 4 * 0.75f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    Frames(15);
    EXPECT_EQ(T().localPosition, glm::vec3(3, 6, -1));
    EXPECT_FALSE(t.IsActive());
}

// The parent is both shifted and scaled, so a move that mixed up world and local space, or forgot
// the scale, would miss in one of the two checks after each tween.
TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
    engine::GameObject* parent = engine.CreateGameObject("Parent");
    parent->GetTransform().localPosition = {10, 0, 0};
    parent->GetTransform().localScale = glm::vec3(2);
    engine::GameObject* child = engine.CreateGameObject("Child", parent);
    Tween::Move(child->GetTransform(), {14, 0, 0}, 0.25f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(child->GetTransform().GetPosition().x, 14.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().localPosition.x, 2.0f, 1e-4f);  // (14 - 10) / 2
    Tween::MoveLocal(child->GetTransform(), {0, 1, 0}, 0.25f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(glm::length(child->GetTransform().localPosition - glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
    // Local y of 1 under a parent scaled by 2 is 2 in the world.
    EXPECT_NEAR(child->GetTransform().GetPosition().y, 2.0f, 1e-4f);
}

// Two tweens of different lengths write the same position vector at once. Each may touch its own
// axis only, or the last to run would reset the other's. After 30 frames x is done at 4 while y is
// half way to -2.
TEST_F(TweenTest, OneAxisTweensLeaveTheOtherAxesFree) {
    Tween::MoveLocalX(T(), 4.0f, 0.5f).SetEase(Ease::Linear);
    Tween::MoveLocalY(T(), -2.0f, 1.0f).SetEase(Ease::Linear);
    Tween::ScaleZ(T(), 3.0f, 0.5f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(T().localPosition.x, 4.0f, 1e-4f);
    EXPECT_NEAR(T().localPosition.y, -1.0f, 1e-4f);
    EXPECT_NEAR(T().localPosition.z, 0.0f, 1e-6f);
    EXPECT_EQ(T().localScale, glm::vec3(1, 1, 3));
    // A world-axis move on a child keeps its other world coordinates.
    engine::GameObject* parent = engine.CreateGameObject("Parent");
    parent->GetTransform().localPosition = {0, 5, 0};
    engine::GameObject* child = engine.CreateGameObject("Child", parent);
    Tween::MoveY(child->GetTransform(), 8.0f, 0.1f);
    Frames(6);
    EXPECT_NEAR(child->GetTransform().GetPosition().y, 8.0f, 1e-5f);
    // The parent sits at y 5, so world 8 is local 3.
    EXPECT_NEAR(child->GetTransform().localPosition.y, 3.0f, 1e-5f);
}

TEST_F(TweenTest, ScaleUniformAndPerAxis) {
    // z already has the target value, so it must stay at 1 while x and y grow from 0 to 0.5 in 6
    // of 12 frames.
    T().localScale = {0, 0, 1};
    Tween::Scale(T(), 1.0f, 0.2f).SetEase(Ease::Linear);
    Frames(6);
    EXPECT_NEAR(T().localScale.x, 0.5f, 1e-4f);
    EXPECT_NEAR(T().localScale.z, 1.0f, 1e-6f);
    Frames(6);
    EXPECT_EQ(T().localScale, glm::vec3(1));
    Tween::Scale(T(), {2, 3, 4}, 0.1f);
    Tween::ScaleX(T(), 0.5f, 0.2f).SetDelay(0.1f);  // starts from the 2 the first tween left
    Frames(6);
    EXPECT_NEAR(glm::length(T().localScale - glm::vec3(2, 3, 4)), 0.0f, 1e-5f);
    Frames(6);
    // The delay used up the first 6 frames, so this is half of the 0.2 s. OutQuad gives 0.75 of
    // the way from 2 to 0.5, which is 0.875.
    EXPECT_NEAR(T().localScale.x, 2 - 1.5f * 0.75f, 1e-4f);
}

TEST_F(TweenTest, RelativeAndAdditiveMoves) {
    T().localPosition = {1, 1, 1};
    // With SetRelative the vector is an offset from the start: (1, 1, 1) plus (0, 2, 0).
    Tween::MoveLocal(T(), {0, 2, 0}, 0.1f).SetRelative();
    Frames(6);
    EXPECT_EQ(T().localPosition, glm::vec3(1, 3, 1));
    // Two additive moves at once add up; a plain move would have been overridden.
    Tween::MoveBy(T(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Tween::MoveBy(T(), {0, 0, -2}, 0.25f).SetEase(Ease::Linear);
    // After 15 frames the first move has added half of its 1 to x, and the second has finished
    // with its -2 on z, from 1 to -1. The next 15 frames must leave z alone.
    Frames(15);
    EXPECT_NEAR(T().localPosition.x, 1.5f, 1e-4f);
    EXPECT_NEAR(T().localPosition.z, -1.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(T().localPosition.x, 2.0f, 1e-4f);
    EXPECT_NEAR(T().localPosition.y, 3.0f, 1e-6f);
    EXPECT_NEAR(T().localPosition.z, -1.0f, 1e-4f);
}

// Reads the angle correctly only for a rotation purely about z, which is all it is used for here.
float AngleAboutZ(const glm::quat& q) {
    return glm::degrees(glm::roll(q));
}
// Turns the forward axis and measures its direction in the xz plane. This covers the whole circle,
// while glm::yaw goes through an arcsine and stops at 90 degrees. A half turn may come out as 180
// or -180, so callers take the absolute value there.
float YawDegrees(const glm::quat& q) {
    glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(TweenTest, RotateTheShortestWay) {
    T().SetEulerAngles({0, 0, 10});
    Tween::Rotate(T(), {0, 0, 90}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // Half of the way from 10 to 90 is 50.
    EXPECT_NEAR(AngleAboutZ(T().localRotation), 50.0f, 1e-2f);
    Frames(15);
    EXPECT_NEAR(AngleAboutZ(T().localRotation), 90.0f, 1e-2f);
    // From 170 to -170 the short way crosses 180 instead of turning back through 0.
    T().SetEulerAngles({0, 170, 0});
    // The short way is 20 degrees and its middle is 180. Blending the Euler angles as plain
    // numbers would cover 340 degrees and pass 0 at this moment.
    Tween::RotateLocal(T(), {0, -170, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(std::abs(YawDegrees(T().localRotation)), 180.0f, 1e-2f);
    Frames(15);
    // A full turn to the same orientation is no turn.
    T().localRotation = glm::quat(1, 0, 0, 0);
    Tween::RotateLocal(T(), {0, 360, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(YawDegrees(T().localRotation), 0.0f, 1e-2f);
}

TEST_F(TweenTest, RotateFullAndAdditiveTurnWholeTurns) {
    // The same 360 degrees that the default mode treats as no turn are played out in full here: 90
    // after a quarter, 180 after half, and back to 0 at the end.
    Tween::RotateLocal(T(), {0, 360, 0}, 1.0f, RotateMode::Full).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(YawDegrees(T().localRotation), 90.0f, 1e-2f);
    Frames(15);
    EXPECT_NEAR(std::abs(YawDegrees(T().localRotation)), 180.0f, 1e-2f);
    Frames(30);
    EXPECT_NEAR(YawDegrees(T().localRotation), 0.0f, 1e-2f);

    // Adding a turn about the object's own z axis after it was tilted about x.
    engine::GameObject* ray = engine.CreateGameObject("Ray");
    engine::Transform& r = ray->GetTransform();
    // The tilt sets the object's own z axis apart from its parent's, so a turn about the wrong one
    // gives another orientation.
    r.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    const glm::quat start = r.localRotation;
    Tween::RotateLocal(r, {0, 0, -360}, 1.0f, RotateMode::Add).SetEase(Ease::Linear);
    Frames(15);  // a quarter: -90 about the own z
    // Multiplying on the right applies the turn in the object's own frame. With the factors
    // swapped it would be about the parent's z axis.
    glm::quat expected = start * glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(r.localRotation, expected)), 1.0f, 1e-4f);
    Frames(45);
    // After the whole turn the quaternion may be the start or its negative, which are the same
    // orientation, so the sign is dropped.
    EXPECT_NEAR(std::abs(glm::dot(r.localRotation, start)), 1.0f, 1e-4f);
}

TEST_F(TweenTest, FadeAnythingWithAnAlpha) {
    auto* probe = go->AddComponent<AlphaProbe>();
    Tween::Fade(*probe, 0.0f, 0.2f).SetEase(Ease::Linear);
    // 3 of 12 frames take the alpha a quarter of the way, from 1 to 0.75.
    Frames(3);
    EXPECT_NEAR(probe->GetAlpha(), 0.75f, 1e-4f);
    Frames(9);
    EXPECT_FLOAT_EQ(probe->GetAlpha(), 0.0f);
    // One write for each of the 12 frames: none before the first and no second one on completion.
    EXPECT_EQ(probe->writes, 12);
    EXPECT_FALSE(Tween::IsTweening(*probe));
}

// Value is given both ends, while To reads its start through the getter. The same fade and move
// arithmetic has to work for scalars, integers and vectors.
TEST_F(TweenTest, ValueTweensOfEveryNumericKind) {
    float f = 0;
    double d = 0;
    int i = 0;
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 colour{1, 1, 1, 0};
    Tween::Value(0.0f, 2.0f, 0.5f, [&](float v) { f = v; }).SetEase(Ease::Linear);
    Tween::Value(100.0, 200.0, 0.5f, [&](double v) { d = v; }).SetEase(Ease::Linear);
    Tween::Value(0, 9, 0.5f, [&](int v) { i = v; }).SetEase(Ease::Linear);
    Tween::Value(glm::vec2(0), glm::vec2(2, -2), 0.5f, [&](glm::vec2 v) { v2 = v; }).SetEase(Ease::Linear);
    Tween::To<glm::vec3>([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, {3, 0, 6}, 0.5f)
        .SetEase(Ease::Linear);
    Tween::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, {1, 0, 0, 1}, 0.5f)
        .SetEase(Ease::Linear);
    Frames(10);  // a third of the way
    EXPECT_NEAR(f, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(d, 100.0 + 100.0 / 3, 1e-3);
    // A third of the way from 0 to 9.
    EXPECT_EQ(i, 3);
    EXPECT_NEAR(v2.y, -2.0f / 3, 1e-4f);
    EXPECT_NEAR(v3.z, 2.0f, 1e-4f);
    EXPECT_NEAR(colour.g, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(colour.a, 1.0f / 3, 1e-4f);
    Frames(20);
    // The last write gives the end value exactly for these types, so no tolerance is needed.
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(d, 200.0);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(v3, glm::vec3(3, 0, 6));
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 1));
}

TEST_F(TweenTest, IntegerTweensRoundAndSurviveTheWholeRange) {
    std::vector<int> seen;
    Tween::Value(0, 3, 0.1f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(6);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3, 3}));  // 0.5, 1, 1.5, ... rounded to nearest
    int big = 0;
    // The distance between these ends is 2^32 - 1, more than a 32-bit int can hold, so subtracting
    // them as ints would overflow.
    Tween::Value(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0.1f, [&](int v) {
        big = v;
    }).SetEase(Ease::Linear);
    Frames(3);
    // The tolerance looks wide but is about two ten-millionths of the range, which leaves room for
    // rounding in the elapsed time.
    EXPECT_NEAR(big, 0, 1000);  // half way, no overflow
    Frames(3);
    // A float can't hold this maximum: the nearest one is 2^31, which no longer fits in an int.
    // The end must therefore not come out of float arithmetic.
    EXPECT_EQ(big, std::numeric_limits<int>::max());
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    Tween::MoveLocalX(T(), 10.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(5);
    T().localPosition.x = 4;  // moved by someone else during the delay
    Frames(10);               // the delay has just ended
    EXPECT_NEAR(X(), 4.0f, 1e-3f);
    Frames(15);
    // Half way from 4 to 10 is 7. A start read when the tween was made would have been 0 and would
    // give 5.
    EXPECT_NEAR(X(), 7.0f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, SpeedBasedAndPerTweenSpeed) {
    float bar = 0;
    // 10 units at 20 units per second: half a second.
    Tween fill = Tween::To<float>([&] { return bar; }, [&](float v) { bar = v; }, 10.0f, 20.0f)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(bar, 5.0f, 1e-3f);
    // The duration follows from the distance, 10 / 20, and so depends on the start that the getter
    // returns.
    EXPECT_NEAR(fill.Duration(), 0.5, 1e-6);
    Frames(15);
    EXPECT_FLOAT_EQ(bar, 10.0f);

    // At double speed the 1 s tween is half done after 15 frames and over after 30.
    Tween fast = Tween::MoveLocalX(T(), 1.0f, 1.0f).SetEase(Ease::Linear).SetSpeed(2.0f);
    Frames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_FALSE(fast.IsActive());
}

TEST_F(TweenTest, CustomCurveEase) {
    float a = 0, b = 0, c = 0;
    // No curve given: the default ease-in-out curve (smoothstep).
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { a = v; }).SetEase(Ease::Custom);
    // A curve that overshoots to 2 half way and comes back.
    engine::AnimationCurve hump({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    Tween::Value(0.0f, 10.0f, 1.0f, [&](float v) { b = v; }).SetEase(hump);
    // A configured pair whose type is not Custom ignores its curve.
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { c = v; }).SetEase(Ease::InQuad, hump);
    Frames(15);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(a, 0.15625f, 1e-4f);
    EXPECT_NEAR(b, 10.0f * 2 * 0.5f, 1e-3f);  // smoothstep from 0 to 2 at its middle
    // InQuad at 0.25 is 0.0625. Had the hump been used, this would be 1.
    EXPECT_NEAR(c, 0.0625f, 1e-4f);
    Frames(15);
    // The curve's value of 2 is not clamped to 1, so the tween passes its end value of 10 and
    // shows 20.
    EXPECT_NEAR(b, 20.0f, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(b, 10.0f);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    Tween::Value(0.0f, 1.0f, 0.05f, [](float) {})
        .SetLoops(2)
        .SetDelay(0.05f)
        .OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update"); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    Frames(2);
    EXPECT_TRUE(events.empty());  // still in the delay
    // Frame 3 ends the delay and shows the start; each 3-frame loop then ends with its step.
    Frames(7);
    // Frame 3 gives start and the first update, frames 4 to 6 and 7 to 9 three updates and a step
    // each. The last frame fixes the closing order: update, step, complete, kill. OnKill thus also
    // runs after a normal completion.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "update", "step",
                                                "update", "update", "update", "step", "complete", "kill"}));
}

// Zero, negative and NaN durations count as no duration: the target is written and the tween ends
// on the next frame. NaN needs care because comparisons with it are false, so a plain test for
// having reached the end would never succeed.
TEST_F(TweenTest, ZeroDurationAndBadInputsFinishAtOnce) {
    Tween::MoveLocalX(T(), 5.0f, 0.0f);
    Tween::MoveLocalY(T(), 6.0f, -1.0f);
    Tween::MoveLocalZ(T(), 7.0f, NAN);
    Frames(1);
    EXPECT_EQ(T().localPosition, glm::vec3(5, 6, 7));
    EXPECT_EQ(Tweens().LiveCount(), 0u);
}

TEST_F(TweenTest, TweensRunAfterUpdateAndBeforeLateUpdate) {
    struct Watcher : engine::Component {
        void Update() override { inUpdate = GetTransform().localPosition.x; }
        void LateUpdate() override { inLateUpdate = GetTransform().localPosition.x; }
        // -1 is neither the old position nor the new one, so a hook that never ran can't pass for
        // one that read the right value.
        float inUpdate = -1, inLateUpdate = -1;
    };
    auto* w = go->AddComponent<Watcher>();
    Frames(1);
    // A zero duration puts the whole change into the next frame. In that frame Update must still
    // read 0 and LateUpdate already 1, which places the tween step between them.
    Tween::MoveLocalX(T(), 1.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(w->inUpdate, 0.0f);
    EXPECT_EQ(w->inLateUpdate, 1.0f);
}

}  // namespace
