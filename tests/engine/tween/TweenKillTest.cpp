// Killing tweens, weak handles, and callbacks that start or kill tweens during the walk.
#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using tweentest::AlphaProbe;
using tweentest::TweenTest;

TEST_F(TweenTest, KillStopsWithoutCompletionUnlessAsked) {
    struct Case {
        bool complete;
        float x;
        int completions;
    };
    // Plain: the value stays where the seventh frame left it; complete: it jumps to the end.
    for (Case c : {Case{false, 4.0f * 7 / 60.0f, 0}, Case{true, 4.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "complete" : "plain");
        T().localPosition.x = 0;
        int completions = 0, kills = 0;
        Tween t = Tween::MoveLocalX(T(), 4.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; })
                      .OnKill([&] { ++kills; });
        Frames(7);
        t.Kill(c.complete);
        EXPECT_NEAR(X(), c.x, 1e-4f);
        EXPECT_FALSE(t.IsActive());
        Frames(60);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        t.Kill(true);  // a dead handle does nothing
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, KillingATweenLoopingForeverWithCompleteEndsItsLoop) {
    float v = 0;
    int completions = 0;
    Tween t = Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Incremental)
                  .OnComplete([&] { ++completions; });
    Frames(150);
    t.Kill(true);
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillTweensOfATargetRunsNoCompletionUnlessAsked) {
    auto* probe = go->AddComponent<AlphaProbe>();
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween::MoveLocalX(T(), 1.0f, 1.0f).OnComplete(count);
    Tween::Scale(T(), 2.0f, 1.0f).OnComplete(count);
    Tween fade = Tween::Fade(*probe, 0.0f, 1.0f).OnComplete(count);
    Tween::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(go).OnComplete(count);
    Frames(10);
    EXPECT_TRUE(Tween::IsTweening(T()));
    // The transform's tweens (those targeting its object), not the fade on a component of it.
    EXPECT_EQ(Tween::KillTweensOf(T()), 3);
    EXPECT_FALSE(Tween::IsTweening(T()));
    EXPECT_TRUE(fade.IsActive());
    Frames(60);
    EXPECT_EQ(completions, 1);  // the fade's
    EXPECT_LT(X(), 1.0f);

    completions = 0;
    Tween::MoveLocalX(T(), 5.0f, 1.0f).OnComplete(count);
    Tween::MoveLocalY(T(), 6.0f, 1.0f).OnComplete(count);
    Frames(2);
    EXPECT_EQ(Tweens().KillTweensOf(*go, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(T().localPosition.x, 5.0f);
    EXPECT_EQ(T().localPosition.y, 6.0f);
    EXPECT_EQ(Tweens().KillTweensOf(*go), 0);
}

TEST_F(TweenTest, KillById) {
    int completions = 0;
    auto count = [&] { ++completions; };
    static int address;
    Tween::DelayedCall(1.0f, count).SetId(7);
    Tween::DelayedCall(1.0f, count).SetId(7);
    Tween::DelayedCall(1.0f, count).SetId("popup");
    Tween::DelayedCall(1.0f, count).SetId(&address);
    Tween other = Tween::DelayedCall(1.0f, count).SetId(8);
    EXPECT_TRUE(Tweens().IsTweening(7));
    EXPECT_FALSE(Tweens().IsTweening("7"));
    EXPECT_EQ(Tweens().KillById(7), 2);
    EXPECT_EQ(Tweens().KillById(std::string("popup")), 1);
    EXPECT_EQ(Tweens().KillById(&address), 1);
    EXPECT_EQ(Tweens().KillById(engine::TweenKey()), 0);
    EXPECT_FALSE(Tweens().IsTweening(7));
    Frames(70);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, HandlesAreWeakAndSlotsAreNotConfused) {
    Tween first = Tween::DelayedCall(0.0f, [] {});
    Tween copy = first;
    Frames(1);
    EXPECT_FALSE(first.IsActive());
    // The next tween reuses the freed place; old handles must not reach it.
    Tween second = Tween::DelayedCall(1.0f, [] {});
    first.Kill();
    copy.Kill(true);
    first.SetDelay(5).SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.SameTween(second));
    EXPECT_TRUE(first.SameTween(copy));
    EXPECT_TRUE(Tween(second).SameTween(second));
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill(true);
    EXPECT_EQ(empty.Duration(), 0.0);
}

TEST_F(TweenTest, HandlesOutliveTheEngine) {
    Tween t;
    Sequence s;
    {
        engine::Engine e;
        engine::GameObject* box = e.CreateGameObject("Box");
        t = Tween::Move(box->GetTransform(), {1, 1, 1}, 1.0f).OnKill([] {
            FAIL() << "nothing runs at teardown";
        });
        s = Sequence::Create(e).Append(Tween::Value(0.0f, 1.0f, 1.0f, [](float) {}));
        e.StepFrames(3);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    t.Kill(true);
    s.Append(Tween()).SetLoops(2);
}

TEST_F(TweenTest, ACallbackThatKillsAnotherTweenInTheSameFrame) {
    // Earlier in the walk kills later: the later one does not move this frame.
    engine::GameObject* other = engine.CreateGameObject("Other");
    bool laterCompleted = false;
    Tween later;
    Tween::DelayedCall(0.5f, [&] { later.Kill(); });
    later = Tween::MoveLocalX(other->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        laterCompleted = true;
    });
    Frames(29);
    float before = other->GetTransform().localPosition.x;
    Frames(1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(other->GetTransform().localPosition.x, before);
    Frames(60);
    EXPECT_FALSE(laterCompleted);

    // Later in the walk kills earlier: the earlier one has already moved this frame, then stops.
    T().localPosition.x = 0;
    Tween earlier = Tween::MoveLocalX(T(), 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DelayedCall(0.5f, [&] { earlier.Kill(); });
    Frames(30);
    EXPECT_FALSE(earlier.IsActive());
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(TweenTest, ACallbackThatKillsItselfOrEverything) {
    int updates = 0;
    Tween self;
    self = Tween::Value(0.0f, 1.0f, 1.0f, [](float) {})
               .OnUpdate([&] {
                   if (++updates == 3) self.Kill();
               })
               .OnComplete([] { FAIL(); });
    Frames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());

    // Completing itself from its own update runs the completion once, without recursion.
    int completions = 0, kills = 0;
    Tween finisher;
    finisher = Tween::MoveLocalX(T(), 2.0f, 1.0f)
                   .OnUpdate([&] { finisher.Kill(true); })
                   .OnComplete([&] { ++completions; })
                   .OnKill([&] { ++kills; });
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(X(), 2.0f);

    // Killing every tween from inside one of them.
    for (int i = 0; i < 5; ++i) Tween::Value(0.0f, 1.0f, 1.0f, [](float) {});
    Tween::DelayedCall(0.1f, [&] { Tweens().KillAll(); });
    for (int i = 0; i < 5; ++i) Tween::Value(0.0f, 1.0f, 1.0f, [](float) {});
    Frames(7);
    EXPECT_EQ(Tweens().LiveCount(), 0u);
}

TEST_F(TweenTest, AnUpdateFromInsideACallbackIsIgnored) {
    int calls = 0;
    Tween::Value(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&] {
        ++calls;
        Tweens().Update(1.0f, 1.0f);
    });
    for (int i = 0; i < 3; ++i) Tween::DelayedCall(0.5f, [] {});
    Frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Tweens().LiveCount(), 4u);
    EXPECT_TRUE(engine.GetLog().Contains("ignored"));
}

TEST_F(TweenTest, TweensStartedFromACallbackFirstMoveOnTheNextFrame) {
    Tween next;
    Tween::DelayedCall(0.1f, [&] {
        next = Tween::MoveLocalX(T(), 1.0f, 0.1f).SetEase(Ease::Linear);
        // Replacing the running callback from inside it is safe.
        next.OnComplete([&] { events.push_back("next done"); });
    });
    Frames(6);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(X(), 0.0f);
    Frames(3);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"next done"}));
    // A completion that restarts its own kind of tween on the same target.
    int rounds = 0;
    std::function<void()> again = [&] {
        if (++rounds < 3) Tween::Scale(T(), 1.0f + rounds, 0.05f).OnComplete(again);
    };
    Tween::Scale(T(), 1.0f, 0.05f).OnComplete(again);
    Frames(20);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(T().localScale, glm::vec3(3));
}

TEST_F(TweenTest, SequenceCallbacksMayKillTheSequence) {
    float a = 0, b = 0;
    Sequence s;
    s = Sequence::Create()
            .Append(Tween::Value(0.0f, 1.0f, 0.25f, [&](float v) { a = v; }))
            .AppendCallback([&] { s.Kill(); })
            .Append(Tween::Value(0.0f, 1.0f, 0.25f, [&](float v) { b = v; }))
            .OnComplete([] { FAIL(); });
    Frames(40);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(s.IsActive());
    // Completing from a callback runs the rest of the timeline once, callbacks included.
    int head = 0, tail = 0, completions = 0;
    Sequence c;
    c = Sequence::Create()
            .AppendInterval(0.1f)
            .AppendCallback([&] {
                ++head;
                c.Kill(true);
            })
            .AppendInterval(0.1f)
            .AppendCallback([&] { ++tail; })
            .OnComplete([&] { ++completions; });
    Frames(30);
    EXPECT_EQ(head, 1);
    EXPECT_EQ(tail, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensAndATweenInsideOnlyItself) {
    float a = 0, b = 0;
    Tween first = Tween::Value(0.0f, 1.0f, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear);
    Tween second = Tween::Value(0.0f, 1.0f, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear);
    Sequence s = Sequence::Create().Append(first).Join(second);
    Frames(6);
    first.Kill();
    Frames(9);
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_TRUE(s.IsActive());
    s.Kill();
    EXPECT_FALSE(second.IsActive());
    Frames(30);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // A tween inside a running sequence matches KillTweensOf its target.
    Sequence moving = Sequence::Create().Append(Tween::MoveLocalX(T(), 3.0f, 0.5f)).AppendInterval(1.0f);
    Frames(5);
    EXPECT_TRUE(Tween::IsTweening(T()));
    EXPECT_EQ(Tween::KillTweensOf(T()), 1);
    float held = X();
    Frames(10);
    EXPECT_EQ(X(), held);
    EXPECT_TRUE(moving.IsActive());
}

}  // namespace
