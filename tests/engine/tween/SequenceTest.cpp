// Timelines: placing tweens, intervals and callbacks, and looping them.
#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using tweentest::TweenTest;

Tween LinearX(engine::Transform& t, float to, float d) {
    return Tween::MoveLocalX(t, to, d).SetEase(Ease::Linear);
}

TEST_F(TweenTest, AppendedTweensPlayOneAfterAnotherAndReadTheirStartOnArrival) {
    Sequence s = Sequence::Create().Append(LinearX(T(), 1.0f, 0.5f)).Append(LinearX(T(), 3.0f, 0.5f));
    EXPECT_NEAR(s.Duration(), 1.0, 1e-6);
    Frames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Frames(30);  // the second tween started from 1, where the first one ended
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, JoinInsertAndPrependPlaceTweensOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    auto value = [](float& out, float dur) {
        return Tween::Value(0.0f, 1.0f, dur, [&out](float v) { out = v; }).SetEase(Ease::Linear);
    };
    Sequence s = Sequence::Create()
                     .Append(value(a, 0.5f))          // 0.5 .. 1.0 once b is prepended
                     .Join(value(b, 0.25f))           // with a
                     .Insert(1.25f, value(c, 0.25f))  // stretches the timeline to 1.5, then 2.0
                     .Prepend(value(d, 0.5f));        // 0 .. 0.5, pushing the rest later
    EXPECT_NEAR(s.Duration(), 2.0, 1e-6);
    Frames(15);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(30);  // t = 0.75
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    Frames(60);  // t = 1.75
    EXPECT_NEAR(c, 0.0f, 1e-4f);
    Frames(15);  // t = 2.0
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, IntervalsAndCallbacksFireOnTheFrameTheyAreReached) {
    std::vector<std::pair<std::string, int64_t>> log;
    auto mark = [&](const char* what) {
        return [&log, this, what] { log.push_back({what, engine.GetTime().frameCount}); };
    };
    Sequence s = Sequence::Create()
                     .AppendCallback(mark("begin"))
                     .Append(LinearX(T(), 1.0f, 0.5f))
                     .AppendInterval(0.25f)
                     .AppendCallback(mark("after interval"))
                     .Append(LinearX(T(), 0.0f, 0.5f))
                     .InsertCallback(0.1f, mark("at 0.1"))
                     .AppendCallback(mark("end"))
                     .OnComplete(mark("complete"));
    Frames(44);
    EXPECT_FLOAT_EQ(X(), 1.0f);  // holding during the interval
    Frames(46);
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int64_t>>{
                       {"begin", 1}, {"at 0.1", 6}, {"after interval", 45}, {"end", 75}, {"complete", 75}}));
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
    struct Case {
        LoopType type;
        int frames;
        float expected;
    };
    // Timeline: x 0 -> 1 over 0.5, then 1 -> 3 over 0.5; two loops.
    const Case cases[] = {
        {LoopType::Restart, 75, 0.5f},  // loop 2 rewound to the first tween's start
        {LoopType::Restart, 120, 3.0f}, {LoopType::Yoyo, 75, 2.0f},  // back through the second tween
        {LoopType::Yoyo, 105, 0.5f},                                 // and the first
        {LoopType::Yoyo, 120, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at frame " + std::to_string(c.frames));
        engine::Engine e;
        engine::GameObject* box = e.CreateGameObject("Box");
        Sequence::Create(e)
            .Append(LinearX(box->GetTransform(), 1.0f, 0.5f))
            .Append(LinearX(box->GetTransform(), 3.0f, 0.5f))
            .SetLoops(2, c.type);
        e.StepFrames(c.frames, tweentest::kFrame);
        EXPECT_NEAR(box->GetTransform().localPosition.x, c.expected, 1e-3f);
    }
}

TEST_F(TweenTest, RestartPutsEveryTweenBackToItsStartBeforeTheLoopBegins) {
    auto* probe = go->AddComponent<tweentest::AlphaProbe>();
    Sequence::Create()
        .AppendInterval(0.25f)
        .Append(LinearX(T(), 1.0f, 0.25f))
        .Join(Tween::Fade(*probe, 0.0f, 0.25f))
        .SetLoops(2);
    Frames(29);  // the last frame of the first loop
    EXPECT_NEAR(X(), 14.0f / 15, 1e-3f);
    EXPECT_NEAR(probe->GetAlpha(), 1.0f / 225, 1e-4f);  // OutQuad, the default
    Frames(6);                                          // the second loop, still in its opening interval
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(probe->GetAlpha(), 1.0f);
    Frames(25);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(TweenTest, LoopingSequenceRunsItsCallbacksEveryPass) {
    std::vector<int64_t> ticks;
    int steps = 0;
    Sequence::Create()
        .AppendInterval(0.25f)
        .AppendCallback([&] { ticks.push_back(engine.GetTime().frameCount); })
        .AppendInterval(0.25f)
        .SetLoops(-1)
        .OnStepComplete([&] { ++steps; });
    Frames(95);
    EXPECT_EQ(ticks, (std::vector<int64_t>{15, 45, 75}));
    EXPECT_EQ(steps, 3);
    // A yoyo crosses the callback on the way back too.
    std::vector<int64_t> yoyo;
    Sequence::Create()
        .AppendInterval(0.25f)
        .AppendCallback([&] { yoyo.push_back(engine.GetTime().frameCount - 95); })
        .AppendInterval(0.25f)
        .SetLoops(2, LoopType::Yoyo);
    Frames(60);
    EXPECT_EQ(yoyo, (std::vector<int64_t>{15, 45}));
}

TEST_F(TweenTest, SequenceOptionsGovernTheWhole) {
    engine.SetTimeScale(0);
    bool done = false;
    Sequence s = Sequence::Create()
                     .Append(LinearX(T(), 1.0f, 0.25f))
                     .Append(Tween::DelayedCall(0.25f, [&] { done = true; }))
                     .SetDelay(0.5f)
                     .SetUnscaled();
    Frames(29);
    EXPECT_EQ(X(), 0.0f);
    Frames(16);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FALSE(done);
    Frames(15);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedSequencesAndTheirLoops) {
    std::vector<int64_t> ticks;
    Sequence inner = Sequence::Create()
                         .AppendInterval(0.1f)
                         .AppendCallback([&] { ticks.push_back(engine.GetTime().frameCount); })
                         .SetLoops(3);
    Sequence outer = Sequence::Create().AppendInterval(0.5f).Append(inner).Append(LinearX(T(), 2.0f, 0.5f));
    EXPECT_NEAR(outer.Duration(), 1.3, 1e-6);
    Frames(78);
    EXPECT_EQ(ticks, (std::vector<int64_t>{36, 42, 48}));
    EXPECT_NEAR(X(), 2.0f * (78 - 48) / 30.0f, 1e-3f);
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotHold) {
    Tween running = LinearX(T(), 1.0f, 1.0f);
    Frames(1);
    Sequence s = Sequence::Create();
    s.Append(running);  // already started
    Tween free = Tween::Value(0.0f, 1.0f, 0.5f, [](float) {});
    Sequence other = Sequence::Create().Append(free);
    s.Append(free);  // held by another sequence
    s.Append(s);     // itself
    s.Append(Tween());
    EXPECT_NEAR(s.Duration(), 0.0, 1e-9);
    EXPECT_NEAR(other.Duration(), 0.5, 1e-9);
    Frames(1);
    other.Append(Tween::Value(0.0f, 1.0f, 0.5f, [](float) {}));  // started: closed
    EXPECT_NEAR(other.Duration(), 0.5, 1e-9);
    EXPECT_TRUE(engine.GetLog().Contains("already started"));
    EXPECT_TRUE(engine.GetLog().Contains("already belongs to a sequence"));
    // A nested tween looping forever plays once.
    Sequence once = Sequence::Create().Append(Tween::Value(0.0f, 1.0f, 0.5f, [](float) {}).SetLoops(-1));
    EXPECT_NEAR(once.Duration(), 0.5, 1e-9);
}

}  // namespace
