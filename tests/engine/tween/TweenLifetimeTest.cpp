// Tweens and destroyed or deactivated objects.
#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using tweentest::AlphaProbe;
using tweentest::TweenTest;

// Completion, kill and the delayed call share one flag, so a single false at the end covers all
// three. No callback may run when a target is destroyed, not even OnKill.
TEST_F(TweenTest, ATweenOnADestroyedObjectStopsSilently) {
    bool ran = false;
    auto flag = [&] { ran = true; };
    Tween move = Tween::MoveLocalX(T(), 1.0f, 1.0f).OnComplete(flag).OnKill(flag).OnUpdate([&] {
        EXPECT_TRUE(engine.IsAlive(go));
    });
    Tween call = Tween::DelayedCall(*go, 0.5f, flag);
    Frames(10);
    engine.Destroy(go);
    EXPECT_TRUE(move.IsActive());  // destroy takes effect at the end of the frame
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(Tweens().LiveCount(), 0u);
    // 71 frames have then passed in all, more than the 60 of the move and the 30 of the call, so a
    // surviving tween would have set the flag.
    Frames(60);
    EXPECT_FALSE(ran);
}

TEST_F(TweenTest, ATweenOnADeactivatedObjectKeepsWriting) {
    engine::GameObject* child = engine.CreateGameObject("Child", go);
    bool done = false;
    Tween t = Tween::MoveLocalX(child->GetTransform(), 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    // 5 frames active plus 10 under an inactive parent make 15 of 30, so the linear move to 2 must
    // stand at 1. A tween that paused would show about 0.33.
    Frames(5);
    go->SetActive(false);
    Frames(10);
    EXPECT_NEAR(child->GetTransform().localPosition.x, 1.0f, 1e-4f);
    Frames(15);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(child->GetTransform().localPosition.x, 2.0f);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsOwnerAndTheOwnersChildrenTakeTheirTweens) {
    auto* owner = engine.CreateGameObject("Owner")->AddComponent<AlphaProbe>();
    engine::GameObject* child = engine.CreateGameObject("Child", go);
    bool ran = false;
    Tween linked =
        Tween::Value(0.0f, 1.0f, 1.0f, [&](float) {}).SetLink(owner).OnComplete([&] { ran = true; });
    Tween childMove = Tween::MoveLocalY(child->GetTransform(), 1.0f, 1.0f);
    EXPECT_FALSE(Tween::IsTweening(*owner));  // linked, not its target
    engine.Destroy(owner);                    // the component alone
    engine.Destroy(go);                       // and the parent of the moving child
    Frames(1);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(childMove.IsActive());
    Frames(60);
    EXPECT_FALSE(ran);
}

// Here the object lives on and the component alone goes, so the fade has to follow the component
// it writes to.
TEST_F(TweenTest, AFadeDiesWithItsComponent) {
    auto* probe = go->AddComponent<AlphaProbe>();
    Tween fade = Tween::Fade(*probe, 0.0f, 1.0f);
    Frames(2);
    engine.Destroy(probe);
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(Tweens().IsTweening(*go));
}

TEST_F(TweenTest, ASequenceGoesOnWhenOneOfItsTargetsIsDestroyed) {
    engine::GameObject* doomed = engine.CreateGameObject("Doomed");
    bool reached = false;
    // The two moves run side by side and the callback sits at 0.5 s, frame 30. The doomed move
    // ends after frame 10, yet the timeline must keep its length for the callback to come by frame
    // 35.
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveLocalX(doomed->GetTransform(), 1.0f, 0.5f))
                     .Join(Tween::MoveLocalX(T(), 1.0f, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { reached = true; });
    Frames(10);
    engine.Destroy(doomed);
    Frames(25);
    EXPECT_TRUE(reached);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FALSE(s.IsActive());
    // With a target of its own, the whole sequence dies with it.
    engine::GameObject* holder = engine.CreateGameObject("Holder");
    bool later = false;
    Sequence owned =
        Sequence::Create().AppendInterval(0.5f).AppendCallback([&] { later = true; }).SetTarget(holder);
    Frames(5);
    // Frame 5 is well before the callback at frame 30, and the 40 frames that follow would reach
    // it if the sequence still ran.
    engine.Destroy(holder);
    Frames(40);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(later);
}

TEST_F(TweenTest, TweensOfAnUnloadedSceneDie) {
    engine.RegisterScene(1, "Next", [](engine::Engine&) {});
    // At 10 seconds the move needs 600 frames, so being inactive after 10 can't mean that it
    // completed.
    Tween t = Tween::Move(T(), {5, 5, 5}, 10.0f);
    engine.LoadSceneAsync(1);
    Frames(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens().LiveCount(), 0u);
}

}  // namespace
