// When and to whom an animator raises its clips' events: timing under speed, frames that step
// over several events or a loop's wrap, time modes, the components that hear them, and handlers
// that tear the animator down.
#include "AnimatorFixture.h"
#include "engine/anim/AnimatorSystem.h"

namespace animtest {
namespace {

const char* kSwing = R"({
  "states": [{"name": "Swing", "clip": {"length": 1, "events": [
      {"time": 0.6, "function": "End", "string": "swing"},
      {"time": 0.3, "function": "Hit", "int": 2},
      {"time": 0.3, "function": "Shake", "float": 0.5}]}}]})";

TEST_F(AnimatorTest, EventsFireAtTheirClipTimesScaledBySpeed) {
    Animate(kSwing);
    Listen({"Hit", "End"});
    animator->speed = 1.5f;  // 0.3 s into the clip is 0.2 s in, 0.6 s is 0.4 s
    Step(0.19f);
    EXPECT_TRUE(log.empty());
    Step(0.02f);
    EXPECT_EQ(log, (Log{"r:Hit(2)"}));
    Step(0.18f);
    EXPECT_EQ(log.size(), 1u);
    Step(0.02f);
    EXPECT_EQ(log, (Log{"r:Hit(2)", "r:End(swing)"}));
}

TEST_F(AnimatorTest, AFrameSteppingOverSeveralEventsRaisesThemAllInTimeOrder) {
    Animate(kSwing);
    Listen({"Hit", "Shake", "End"});
    Step(0.8f);
    EXPECT_EQ(log, (Log{"r:Hit(2)", "r:Shake", "r:End(swing)"}));
    Step(5.0f);
    EXPECT_EQ(log.size(), 3u) << "a clip that does not loop raises each event once";
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsAgainAcrossTheWrap) {
    Animate(R"({"states": [{"name": "Run", "clip": {"length": 1, "loop": true, "events": [
        {"time": 0, "function": "Start"}, {"time": 0.1, "function": "Left"}, {"time": 0.9, "function": "Right"}]}}]})");
    Listen({"Start", "Left", "Right"});
    Step(0.5f);
    EXPECT_EQ(log, (Log{"r:Start", "r:Left"}));
    log.clear();
    Step(0.7f);  // 0.5 -> 1.2: past Right, round the wrap, past the next Start and Left
    EXPECT_EQ(log, (Log{"r:Right", "r:Start", "r:Left"}));
    log.clear();
    Step(2.0f);  // two whole loops in one frame
    EXPECT_EQ(log, (Log{"r:Right", "r:Start", "r:Left", "r:Right", "r:Start", "r:Left"}));
    EXPECT_NEAR(animator->GetNormalizedTime(), 3.2f, 1e-4);
}

TEST_F(AnimatorTest, ADisabledAnimatorRaisesNothingAndIgnoresItsParameters) {
    Animate(R"({"parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Run", "type": "bool"}],
      "states": [{"name": "Idle", "clip": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Hit"}]}},
                 {"name": "Attack", "clip": {"length": 1}}],
      "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]}]})");
    Listen({"Hit"});
    Step(0.2f);
    animator->SetEnabled(false);
    animator->SetTrigger("Attack");
    animator->SetBool("Run", true);
    EXPECT_FALSE(animator->Play("Attack"));
    Step(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetTrigger("Attack"));
    EXPECT_FALSE(animator->GetBool("Run"));
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the ignored trigger started the attack";
    // The same holds when its object is switched off instead.
    go->SetActive(false);
    animator->SetTrigger("Attack");
    Step(1.0f);
    go->SetActive(true);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(log.empty());
    Step(0.5f);
    EXPECT_EQ(log, (Log{"r:Hit"}));
}

TEST_F(AnimatorTest, UnscaledModeKeepsPlayingWhenTimeIsFrozen) {
    const char* loop = R"({"states": [{"name": "Pulse", "clip": {"length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Beat"}]}}]})";
    Animate(loop);
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    Listen({"Beat"}, "menu");
    engine::GameObject* other = engine.CreateGameObject("Enemy");
    auto* scaled = other->AddComponent<engine::Animator>();
    scaled->SetController(Controller(loop));
    other->AddComponent<Recorder>(log, "enemy", std::vector<std::string>{"Beat"});
    engine.SetTimeScale(0);
    Step(0.6f);
    EXPECT_EQ(log, (Log{"menu:Beat"}));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.6f, 1e-5);
    EXPECT_EQ(scaled->GetNormalizedTime(), 0);
}

TEST_F(AnimatorTest, EveryComponentOfTheObjectThatHandlesTheNameHearsIt) {
    Animate(kSwing);
    Listen({"Hit"}, "first");
    Listen({"End"}, "other");  // handles only another name
    Recorder* off = Listen({"Hit"}, "disabled");
    off->SetEnabled(false);
    Listen({"Hit"}, "last");
    engine::GameObject* child = engine.CreateGameObject("Weapon", go);
    child->AddComponent<Recorder>(log, "child", std::vector<std::string>{"Hit"});
    Step(0.4f);
    EXPECT_EQ(log, (Log{"first:Hit(2)", "disabled:Hit(2)", "last:Hit(2)"}));
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheObjectEndsItsEventsThatFrame) {
    Animate(kSwing);
    Recorder* first = Listen({"Hit", "Shake", "End"}, "first");
    Listen({"Hit", "Shake", "End"}, "second");
    first->then = [&](const engine::AnimationEvent&) { engine.Destroy(go); };
    engine::Ref<engine::GameObject> handle(go);
    Step(0.8f);
    EXPECT_EQ(log, (Log{"first:Hit(2)"}));
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(engine.GetSystem<engine::AnimatorSystem>().Count(), 0u);
    Step(0.1f);
}

struct TeardownCase {
    const char* label;
    std::function<void(engine::Engine&, engine::Animator&)> act;
};

class TeardownTest : public AnimatorTest, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(TeardownTest, AHandlerThatTearsDownTheAnimatorEndsItsFrame) {
    Animate(kSwing);  // the animator holds the only reference to its controller
    Recorder* first = Listen({"Hit", "Shake", "End"}, "first");
    Listen({"Hit", "Shake", "End"}, "second");
    first->then = [&](const engine::AnimationEvent& e) {
        first->then = nullptr;
        GetParam().act(engine, *animator);
        log.push_back("after:" + e.functionName);  // the event outlives what the handler did
    };
    Step(0.8f);
    EXPECT_EQ(log, (Log{"first:Hit(2)", "after:Hit"}));
    Step(0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, TeardownTest,
    ::testing::Values(
        TeardownCase{"DestroyObject",
                     [](engine::Engine& e, engine::Animator& a) { e.Destroy(&a.GetGameObject()); }},
        TeardownCase{"DestroyAnimator", [](engine::Engine& e, engine::Animator& a) { e.Destroy(&a); }},
        TeardownCase{"DisableAnimator", [](engine::Engine&, engine::Animator& a) { a.SetEnabled(false); }},
        TeardownCase{"DeactivateObject",
                     [](engine::Engine&, engine::Animator& a) { a.GetGameObject().SetActive(false); }},
        TeardownCase{"SwapController",
                     [](engine::Engine&, engine::Animator& a) {
                         a.SetController(
                             Controller(R"({"states": [{"name": "Rest", "clip": {"length": 1}}]})"));
                     }},
        TeardownCase{"Play", [](engine::Engine&, engine::Animator& a) { a.Play("Swing", 0.9f); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, AHandlerThatDisablesAnAnimatorStopsItWithoutUpsettingTheOthers) {
    // Several animators, so the one switched off mid-walk leaves a hole to fill.
    std::vector<engine::Animator*> animators;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = engine.CreateGameObject("Enemy" + std::to_string(i));
        auto* a = o->AddComponent<engine::Animator>();
        a->SetController(Controller(kSwing));
        auto* r = o->AddComponent<Recorder>(log, std::to_string(i), std::vector<std::string>{"Hit", "End"});
        objects.push_back(o);
        animators.push_back(a);
        if (i == 1)
            r->then = [&](const engine::AnimationEvent&) {
                animators[1]->SetEnabled(false);
                animators[3]->SetEnabled(false);  // not stepped yet this frame
                animators[0]->SetEnabled(false);  // already stepped
            };
    }
    Step(0.8f);
    EXPECT_EQ(log, (Log{"0:Hit(2)", "0:End(swing)", "1:Hit(2)", "2:Hit(2)", "2:End(swing)"}));
    auto& system = engine.GetSystem<engine::AnimatorSystem>();
    EXPECT_EQ(system.Count(), 1u);
    animators[3]->SetEnabled(true);
    animators[1]->SetEnabled(true);
    EXPECT_EQ(system.Count(), 3u);
    log.clear();
    Step(0.4f);
    EXPECT_EQ(log, (Log{"3:Hit(2)", "1:Hit(2)"})) << "the re-enabled animators start over";
    EXPECT_EQ(system.Count(), 1u);
    engine.Destroy(objects[2]);
    Step(0.1f);
    EXPECT_EQ(system.Count(), 0u);
}

}  // namespace
}  // namespace animtest
