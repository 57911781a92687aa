// How an animator moves between states: conditions on each kind of parameter, triggers being
// used up, transitions from any state, exit times and cross-fades.
#include "AnimatorFixture.h"

namespace animtest {
namespace {

struct ConditionCase {
    const char* label;
    const char* parameter;  // the "parameters" entry
    const char* condition;  // the "conditions" entry
    std::function<void(engine::Animator&)> hold;
    std::function<void(engine::Animator&)> miss;  // a value that must not start the transition
};

std::string TwoStates(const std::string& parameter, const std::string& condition) {
    return R"({"parameters": [)" + parameter + R"(],
      "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                 {"name": "Next", "clip": {"length": 1, "loop": true}}],
      "transitions": [{"from": "Idle", "to": "Next", "conditions": [)" +
           condition + "]}]}";
}

class ConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, StartsTheTransitionOnlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    Animate(TwoStates(c.parameter, c.condition));
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the defaults must not pass";
    if (c.miss) {
        c.miss(*animator);
        Step(0.1f);
        EXPECT_TRUE(animator->IsInState("Idle"));
    }
    c.hold(*animator);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Next"));
    EXPECT_EQ(animator->GetCurrentStateName(), "Next");
}

using A = engine::Animator;
INSTANTIATE_TEST_SUITE_P(
    EachKind, ConditionTest,
    ::testing::Values(
        ConditionCase{"Trigger", R"({"name": "Go", "type": "trigger"})",
                      R"({"parameter": "Go", "mode": "if"})", [](A& a) { a.SetTrigger("Go"); }, nullptr},
        ConditionCase{"BoolIf", R"({"name": "Run", "type": "bool"})", R"({"parameter": "Run", "mode": "if"})",
                      [](A& a) { a.SetBool("Run", true); }, nullptr},
        ConditionCase{"BoolIfNot", R"({"name": "Alive", "type": "bool", "default": true})",
                      R"({"parameter": "Alive", "mode": "ifNot"})", [](A& a) { a.SetBool("Alive", false); },
                      [](A& a) { a.SetBool("Alive", true); }},
        ConditionCase{"IntGreater", R"({"name": "Combo", "type": "int"})",
                      R"({"parameter": "Combo", "mode": "greater", "threshold": 2})",
                      [](A& a) { a.SetInteger("Combo", 3); }, [](A& a) { a.SetInteger("Combo", 2); }},
        ConditionCase{"IntLess", R"({"name": "Hp", "type": "int", "default": 5})",
                      R"({"parameter": "Hp", "mode": "less", "threshold": 1})",
                      [](A& a) { a.SetInteger("Hp", 0); }, [](A& a) { a.SetInteger("Hp", 1); }},
        ConditionCase{"IntEquals", R"({"name": "Combo", "type": "int"})",
                      R"({"parameter": "Combo", "mode": "equals", "threshold": 2})",
                      [](A& a) { a.SetInteger("Combo", 2); }, [](A& a) { a.SetInteger("Combo", 3); }},
        ConditionCase{"IntNotEqual", R"({"name": "Combo", "type": "int"})",
                      R"({"parameter": "Combo", "mode": "notEqual", "threshold": 0})",
                      [](A& a) { a.SetInteger("Combo", -1); }, [](A& a) { a.SetInteger("Combo", 0); }},
        ConditionCase{"FloatGreater", R"({"name": "Speed", "type": "float"})",
                      R"({"parameter": "Speed", "mode": "greater", "threshold": 0.1})",
                      [](A& a) { a.SetFloat("Speed", 0.2f); }, [](A& a) { a.SetFloat("Speed", 0.1f); }},
        ConditionCase{"FloatLess", R"({"name": "Speed", "type": "float", "default": 1})",
                      R"({"parameter": "Speed", "mode": "less", "threshold": 0.5})",
                      [](A& a) { a.SetFloat("Speed", 0.25f); }, [](A& a) { a.SetFloat("Speed", 0.5f); }}),
    [](const auto& info) { return std::string(info.param.label); });

const char* kAttack = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Dead", "type": "trigger"},
                 {"name": "Run", "type": "bool"}],
  "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
             {"name": "Attack", "clip": {"length": 0.5}},
             {"name": "Death", "clip": {"length": 1}}],
  "transitions": [
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1},
    {"from": "Any", "to": "Death", "conditions": [{"parameter": "Dead", "mode": "if"}]}]})";

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionThatTakesIt) {
    Animate(kAttack);
    animator->SetTrigger("Attack");
    EXPECT_TRUE(animator->GetTrigger("Attack"));
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FALSE(animator->GetTrigger("Attack"));
    // Set while no transition can use it, it waits; ResetTrigger drops it.
    animator->SetTrigger("Attack");
    Step(0.1f);
    EXPECT_TRUE(animator->GetTrigger("Attack"));
    animator->ResetTrigger("Attack");
    Step(0.5f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesWhicheverStateIsPlayingButNotItself) {
    Animate(kAttack);
    animator->SetTrigger("Attack");
    Step(0.1f);
    ASSERT_TRUE(animator->IsInState("Attack"));
    animator->SetTrigger("Dead");
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Death"));
    Step(0.3f);
    const float t = animator->GetNormalizedTime();
    animator->SetTrigger("Dead");
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Death"));
    EXPECT_NEAR(animator->GetNormalizedTime(), t + 0.1f, 1e-4)
        << "a transition to itself restarted the state";
}

TEST_F(AnimatorTest, ExitTimeTransitionCarriesTheTimePastTheExitPoint) {
    Animate(kAttack);
    animator->SetTrigger("Attack");
    Step(0.1f);  // enters Attack this frame
    Step(0.45f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.9f, 1e-4);
    Step(0.1f);  // 0.05 s past the end of the half-second clip
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.05f, 1e-4);
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopComesRoundEveryLoop) {
    Animate(R"({"parameters": [{"name": "Stop", "type": "bool"}],
      "states": [{"name": "Walk", "clip": {"length": 1, "loop": true}},
                 {"name": "Stand", "clip": {"length": 1}}],
      "transitions": [{"from": "Walk", "to": "Stand", "exitTime": 0.5,
                       "conditions": [{"parameter": "Stop", "mode": "if"}]}]})");
    Step(0.7f);
    animator->SetBool("Stop", true);
    Step(0.2f);  // past this loop's exit point already
    EXPECT_TRUE(animator->IsInState("Walk"));
    Step(0.5f);  // 1.4: the next loop's exit point was 1.5
    EXPECT_TRUE(animator->IsInState("Walk"));
    Step(0.2f);
    EXPECT_TRUE(animator->IsInState("Stand"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.1f, 1e-4);
}

const char* kFade = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Hurt", "type": "trigger"},
                 {"name": "Dead", "type": "trigger"}],
  "states": [{"name": "Idle", "clip": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Step"}]}},
             {"name": "Attack", "clip": {"length": 1, "events": [{"time": 0, "function": "Swing"}]}},
             {"name": "Hurt", "clip": {"length": 1}},
             {"name": "Death", "clip": {"length": 1}}],
  "transitions": [
    {"from": "Idle", "to": "Attack", "duration": 0.4, "conditions": [{"parameter": "Attack", "mode": "if"}]},
    {"from": "Attack", "to": "Hurt", "conditions": [{"parameter": "Hurt", "mode": "if"}]},
    {"from": "Any", "to": "Death", "canInterrupt": true, "duration": 0.2,
     "conditions": [{"parameter": "Dead", "mode": "if"}]}]})";

TEST_F(AnimatorTest, CrossFadeKeepsTheOutgoingStatePlayingUntilItEnds) {
    Animate(kFade);
    Listen({"Step", "Swing"});
    Step(0.3f);
    animator->SetTrigger("Attack");
    Step(0.1f);  // Idle at 0.4, the fade starts; Attack's event at 0 fires on entry
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetPreviousStateName(), "Idle");
    EXPECT_EQ(log, (Log{"r:Swing"}));
    Step(0.2f);  // Idle reaches 0.6 while fading out
    EXPECT_NEAR(animator->GetTransitionWeight(), 0.5f, 1e-4);
    EXPECT_EQ(log, (Log{"r:Swing", "r:Step"}));
    Step(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetPreviousStateName(), "");
    EXPECT_FLOAT_EQ(animator->GetTransitionWeight(), 1);
    Step(1.0f);  // Idle no longer plays: no more steps
    EXPECT_EQ(log, (Log{"r:Swing", "r:Step"}));
}

TEST_F(AnimatorTest, DuringACrossFadeOnlyInterruptingTransitionsStart) {
    Animate(kFade);
    animator->SetTrigger("Attack");
    Step(0.1f);
    ASSERT_TRUE(animator->IsInTransition());
    animator->SetTrigger("Hurt");
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Attack")) << "a transition that cannot interrupt waits for the fade";
    animator->SetTrigger("Dead");
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Death"));
    EXPECT_EQ(animator->GetPreviousStateName(), "Attack");
}

TEST_F(AnimatorTest, PlayAndCrossFadeJumpStraightToAState) {
    Animate(kFade);
    Listen({"Swing"});
    EXPECT_TRUE(animator->Play("Attack", 0.5f));
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-6);
    Step(0.1f);
    EXPECT_TRUE(log.empty()) << "started half way, past the event at 0";
    EXPECT_TRUE(animator->CrossFade("Hurt", 0.5f));
    EXPECT_EQ(animator->GetPreviousStateName(), "Attack");
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_TRUE(animator->IsInState("Hurt"));
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneFromItsDefaults) {
    Animate(kAttack);
    Listen({"Swing", "Step"});
    animator->SetTrigger("Attack");
    Step(0.1f);
    animator->SetController(Controller(kFade, "Other.json"));
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetTrigger("Attack"));
    EXPECT_EQ(animator->GetController()->GetName(), "Other");
    Step(0.6f);
    EXPECT_EQ(log, (Log{"r:Step"}));
    animator->SetController(nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(), "");
    Step(0.1f);
}

TEST_F(AnimatorTest, UnknownParametersChangeNothingAndAreLogged) {
    Animate(kAttack);
    animator->SetBool("Attack", true);  // a trigger, not a bool
    animator->SetFloat("Missing", 1);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetTrigger("Attack"));
    EXPECT_EQ(animator->GetFloat("Missing"), 0);
    EXPECT_TRUE(engine.GetLog().Contains("has no bool parameter \"Attack\""));
    EXPECT_TRUE(engine.GetLog().Contains("has no float parameter \"Missing\""));
}

}  // namespace
}  // namespace animtest
