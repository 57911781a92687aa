// Loops, delays, delayed calls and time scale.
#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tweentest::TweenTest;

// One row is one tween looked at once, after the given number of 1/60 s frames. completedLoops is
// compared for active rows alone, so the 0 in the finished rows is not a result.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    int frames;  // of a 1-second tween from 0 to 1, linear
    float expected;
    int64_t completedLoops;
    bool active;
};

// 75 frames are 1.25 s, a quarter into the second loop: Restart shows 0.25, Yoyo runs back from 1
// to 0.75, and Incremental adds the finished loop for 1.25. With -1 loops the tween has no end:
// 555 frames are 9.25 loops, and after nine of them Yoyo is on a way back, again at 0.75.
const LoopCase kLoops[] = {
    {"restart, in loop 2", LoopType::Restart, 3, 75, 0.25f, 1, true},
    {"yoyo, on the way back", LoopType::Yoyo, 3, 75, 0.75f, 1, true},
    {"incremental, second loop", LoopType::Incremental, 3, 75, 1.25f, 1, true},
    {"restart, third loop", LoopType::Restart, 3, 150, 0.5f, 2, true},
    {"yoyo, forward again", LoopType::Yoyo, 3, 150, 0.5f, 2, true},
    {"incremental, third loop", LoopType::Incremental, 3, 150, 2.5f, 2, true},
    {"restart, done", LoopType::Restart, 3, 180, 1.0f, 0, false},
    {"yoyo odd count ends at the end", LoopType::Yoyo, 3, 180, 1.0f, 0, false},
    {"yoyo even count ends at the start", LoopType::Yoyo, 2, 120, 0.0f, 0, false},
    {"incremental, done", LoopType::Incremental, 3, 180, 3.0f, 0, false},
    {"restart forever", LoopType::Restart, -1, 615, 0.25f, 10, true},
    {"yoyo forever, on the way back", LoopType::Yoyo, -1, 555, 0.75f, 9, true},
    {"incremental forever", LoopType::Incremental, -1, 615, 10.25f, 10, true},
};

TEST_F(TweenTest, LoopsAtChosenTimes) {
    for (const LoopCase& c : kLoops) {
        SCOPED_TRACE(c.name);
        // A new engine for each row keeps the endless tweens of earlier rows from running on into
        // the next one.
        engine::Engine e;
        float v = 0;
        Tween t = Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
        e.StepFrames(c.frames, tweentest::kFrame);
        EXPECT_NEAR(v, c.expected, 1e-3f);
        EXPECT_EQ(t.IsActive(), c.active);
        if (c.active) {
            EXPECT_EQ(t.CompletedLoops(), c.completedLoops);
        }
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
    float v = 0;
    // The way back replays the same curve in reverse, 0.75 squared being 0.5625. Easing the return
    // afresh from 1 to 0 would give 1 - 0.25 squared, which is 0.9375.
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(75);  // 0.25 into the way back: InQuad at 0.75
    EXPECT_NEAR(v, 0.5625f, 1e-3f);
}

TEST_F(TweenTest, IncrementalMovesAndRotationsKeepGoing) {
    Tween::MoveLocalX(T(), 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Tween::RotateLocal(T(), {0, 0, 90}, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Frames(75);  // 2.5 loops
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    // 2.5 loops of 90 degrees are 225. The quaternion's sign matters here: its negative is the
    // same orientation, but glm::angle would read it as 135.
    EXPECT_NEAR(glm::degrees(glm::angle(T().localRotation)), 135.0f + 90.0f, 1e-2f);
    Frames(15);
    EXPECT_NEAR(X(), 6.0f, 1e-4f);
    // Three loops end at 270 degrees. The absolute dot product is 1 for equal orientations
    // whichever sign the quaternion has, so this check doesn't depend on the sign.
    EXPECT_NEAR(
        std::abs(glm::dot(T().localRotation, glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 0, 1)))), 1.0f,
        1e-4f);
}

TEST_F(TweenTest, ABigStepRunsEveryStepCompletion) {
    int steps = 0, completes = 0;
    float v = 0;
    Tween::Value(0.0f, 1.0f, 0.1f, [&](float x) { v = x; })
        .SetLoops(5)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // One step of 10 s jumps past all five loops, 0.5 s together. Each loop end must still be
    // reported, completion once, and the value must land on 1 instead of running past it.
    engine.Step(10.0f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 1.0f);
}

// Two pairs, a move and a delayed call each, differ just in SetUnscaled. Frames go by for both,
// but at scale 0 the scaled clock stands still.
TEST_F(TweenTest, UnscaledTweensMoveAtTimeScaleZeroScaledOnesFreeze) {
    engine.SetTimeScale(0);
    engine::GameObject* other = engine.CreateGameObject("Other");
    int unscaledCalls = 0, scaledCalls = 0;
    Tween real = Tween::MoveLocalX(T(), 1.0f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Tween frozen = Tween::MoveLocalX(other->GetTransform(), 1.0f, 0.5f).SetEase(Ease::Linear);
    Tween::DelayedCall(0.25f, [&] { ++unscaledCalls; }).SetUnscaled();
    Tween::DelayedCall(0.25f, [&] { ++scaledCalls; });
    // 15 frames are 0.25 s of real time: half of the unscaled move, and the very moment the
    // unscaled call is due.
    Frames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(other->GetTransform().localPosition.x, 0.0f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Frames(15);
    EXPECT_FALSE(real.IsActive());
    EXPECT_TRUE(frozen.IsActive());
    // With no scaled time gone by, the frozen tween has not even started, though it has lived
    // through 30 frames.
    EXPECT_FALSE(frozen.IsStarted());
    // Half speed: the scaled tween takes twice as many frames.
    engine.SetTimeScale(0.5f);
    // At half speed a frame adds 1/120 s, so the 0.25 s call is due on the 30th frame and not on
    // the 29th. The move is then at 0.25 of its 0.5 s, half way.
    Frames(29);
    EXPECT_EQ(scaledCalls, 0);
    Frames(1);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_NEAR(other->GetTransform().localPosition.x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallsFireOnceOnTheirFrame) {
    std::vector<int64_t> firedAt;
    Tween call = Tween::DelayedCall(0.5f, [&] { firedAt.push_back(engine.GetTime().frameCount); });
    // The negative sign tells this call from the other in the shared list. -1 means frame 1: a
    // zero delay still waits for the next frame, since a call made on the spot would have recorded
    // 0.
    Tween instant = Tween::DelayedCall(0.0f, [&] { firedAt.push_back(-engine.GetTime().frameCount); });
    Frames(29);
    EXPECT_EQ(firedAt, (std::vector<int64_t>{-1}));
    EXPECT_TRUE(call.IsActive());
    EXPECT_FALSE(instant.IsActive());
    // Frame 30 is when 0.5 s is up. The steps go on to frame 34 to show that the call isn't
    // repeated.
    Frames(5);
    EXPECT_EQ(firedAt, (std::vector<int64_t>{-1, 30}));
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, DelayedCallKilledBeforeItFiresNeverFires) {
    bool fired = false;
    Tween call = Tween::DelayedCall(0.5f, [&] { fired = true; });
    Frames(10);
    call.Kill();
    EXPECT_FALSE(call.IsActive());
    Frames(60);
    EXPECT_FALSE(fired);
    // Killed with complete: the call runs at once, and only once.
    int runs = 0;
    Tween soon = Tween::DelayedCall(5.0f, [&] { ++runs; });
    soon.Kill(true);
    // The first kill already ran the call and ended the tween, so this one must find nothing to
    // do. The 400 frames then pass the original 5 s, which is frame 300.
    soon.Kill(true);
    Frames(400);
    EXPECT_EQ(runs, 1);
}

TEST_F(TweenTest, DelayedCallBoundToAnOwnerIsCancelledWithIt) {
    auto* owner = go->AddComponent<tweentest::AlphaProbe>();
    bool fired = false;
    // Giving the call an owner makes the owner its target, so it can be found and killed through
    // the component. The owner itself is never destroyed here, and KillTweensOf returns how many
    // tweens it ended.
    Tween call = Tween::DelayedCall(*owner, 0.5f, [&] { fired = true; });
    EXPECT_TRUE(Tween::IsTweening(*owner));
    EXPECT_EQ(Tween::KillTweensOf(*owner), 1);
    Frames(40);
    EXPECT_FALSE(fired);
}

}  // namespace
