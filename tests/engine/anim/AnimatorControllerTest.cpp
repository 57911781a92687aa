// Reading controller files: what a good file gives, the errors a bad one gets (each naming the
// file and the member), the folder loader used at start-up, and the content checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/anim/AnimatorControllerFiles.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Engine.h"

namespace {

using engine::AnimatorController;
using nlohmann::json;

const char* kGood = R"({
  "_comment": "the enemy's moves",
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 0.5},
                 {"name": "Combo", "type": "int", "default": 2}],
  "defaultState": "Idle",
  "states": [{"name": "Attack", "speed": 2, "clip": {"length": 0.8, "events": [
                {"time": 0.7, "function": "AttackEnd"}, {"time": 0.4, "function": "Hit", "int": 3}]}},
             {"name": "Idle", "clip": {"name": "Breathe", "length": 1.5, "loop": true}}],
  "transitions": [{"from": "Idle", "to": "Attack", "duration": 0.1, "canInterrupt": true,
                   "conditions": [{"parameter": "Attack", "mode": "if"}]},
                  {"from": "Attack", "to": "Idle", "exitTime": 0.9}]})";

TEST(AnimatorControllerTest, ReadsAGoodFile) {
    auto c = AnimatorController::FromJson(json::parse(kGood), "Enemy.json");
    EXPECT_EQ(c->GetName(), "Enemy");
    ASSERT_EQ(c->States().size(), 2u);
    EXPECT_EQ(c->DefaultState(), 1);
    const auto& attack = c->States()[0];
    EXPECT_EQ(attack.clip.name, "Attack");
    EXPECT_FLOAT_EQ(attack.speed, 2);
    ASSERT_EQ(attack.clip.events.size(), 2u);
    EXPECT_EQ(attack.clip.events[0].functionName, "Hit") << "events are kept in time order";
    EXPECT_EQ(attack.clip.events[0].argument, engine::AnimationEventArgument::Int);
    EXPECT_EQ(attack.clip.events[0].intParameter, 3);
    EXPECT_EQ(c->States()[1].clip.name, "Breathe");
    EXPECT_TRUE(c->States()[1].clip.loop);
    EXPECT_FLOAT_EQ(c->Parameters()[1].defaultFloat, 0.5f);
    EXPECT_EQ(c->Parameters()[2].defaultInt, 2);
    ASSERT_EQ(c->TransitionsFrom(1).size(), 1u);
    const auto& t = c->Transitions()[c->TransitionsFrom(1)[0]];
    EXPECT_EQ(t.to, 0);
    EXPECT_FLOAT_EQ(t.duration, 0.1f);
    EXPECT_TRUE(t.canInterrupt);
    EXPECT_TRUE(c->Transitions()[1].hasExitTime);
    EXPECT_TRUE(c->HasEvent("AttackEnd"));
    EXPECT_FALSE(c->HasEvent("Die"));
}

struct BadCase {
    const char* label;
    const char* pointer;  // JSON pointer into the good file
    const char* value;    // replaces it ("-" removes it)
    const char* message;
};

class BadControllerTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadControllerTest, NamesTheFileAndTheMember) {
    const BadCase& c = GetParam();
    json j = json::parse(kGood);
    if (std::string(c.value) == "-")
        j.at(json::json_pointer(c.pointer).parent_pointer()).erase(json::json_pointer(c.pointer).back());
    else
        j[json::json_pointer(c.pointer)] = json::parse(c.value);
    try {
        AnimatorController::FromJson(j, "Enemy.json");
        FAIL() << "accepted";
    } catch (const engine::AnimatorControllerError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, BadControllerTest,
    ::testing::Values(
        BadCase{"EventTime", "/states/0/clip/events/1/time", R"("soon")",
                "Enemy.json: states[0].clip.events[1].time: must be a number"},
        BadCase{"EventPastClip", "/states/0/clip/events/0/time", "0.9",
                "Enemy.json: states[0].clip.events[0].time: must be between 0 and 0.8"},
        BadCase{"EventName", "/states/0/clip/events/0/function", R"("")",
                "Enemy.json: states[0].clip.events[0].function: must be a non-empty text"},
        BadCase{"TwoArguments", "/states/0/clip/events/1/float", "1.5",
                "Enemy.json: states[0].clip.events[1]: takes at most one of int, float and string"},
        BadCase{"ClipLength", "/states/1/clip/length", "0",
                "Enemy.json: states[1].clip.length: must be above 0"},
        BadCase{"NoClip", "/states/1/clip", "-", "Enemy.json: states[1].clip: missing"},
        BadCase{"Misspelt", "/states/1/clip/lop", "true",
                "Enemy.json: states[1].clip.lop: is not a field here"},
        BadCase{"NoStates", "/states", "[]", "Enemy.json: states: must hold at least one state"},
        BadCase{"SameState", "/states/1/name", R"("Attack")",
                "Enemy.json: states[1].name: \"Attack\" is already a state"},
        BadCase{
            "AnyAsState", "/states/1/name", R"("Any")",
            "Enemy.json: states[1].name: \"Any\" stands for any state in transitions and cannot name one"},
        BadCase{"Default", "/defaultState", R"("Run")", "Enemy.json: defaultState: is not one of the states"},
        BadCase{"ParamType", "/parameters/0/type", R"("flag")",
                "Enemy.json: parameters[0].type: \"flag\" is not one of trigger, bool, int, float"},
        BadCase{"IntDefault", "/parameters/2/default", "2.5",
                "Enemy.json: parameters[2].default: must be a whole number within the 32-bit range"},
        BadCase{"TransitionTo", "/transitions/1/to", R"("Run")",
                "Enemy.json: transitions[1].to: \"Run\" is not one of the states"},
        BadCase{"ConditionParam", "/transitions/0/conditions/0/parameter", R"("Jump")",
                "Enemy.json: transitions[0].conditions[0].parameter: \"Jump\" is not a parameter"},
        BadCase{
            "ModeForType", "/transitions/0/conditions/0/mode", R"("greater")",
            "Enemy.json: transitions[0].conditions[0].mode: \"greater\" does not suit \"Attack\" (use if)"},
        BadCase{"NoThreshold", "/transitions/0/conditions/0", R"({"parameter": "Speed", "mode": "less"})",
                "Enemy.json: transitions[0].conditions[0].threshold: missing"},
        BadCase{
            "AlwaysTaken", "/transitions/1/exitTime", "-",
            "Enemy.json: transitions[1]: needs conditions or an exitTime (it would be taken on every frame)"},
        BadCase{"NegativeFade", "/transitions/0/duration", "-1",
                "Enemy.json: transitions[0].duration: must be between 0 and 60"},
        BadCase{"NotAnObject", "", "[1]", "Enemy.json: must be an object"}),
    [](const auto& info) { return std::string(info.param.label); });

class ControllerFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("anim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    engine::Engine engine;
    engine::AnimatorControllerLibrary& library = engine.GetSystem<engine::AnimatorControllerLibrary>();
    std::filesystem::path dir;
    std::vector<std::string> errors;
};

TEST_F(ControllerFolderTest, LoadsEveryFileByNameAndReportsEachBadOne) {
    Write("Enemy.json", kGood);
    Write("Boss.json", R"({"states": [{"name": "Idle", "clip": {"length": "long"}}]})");
    Write("Broken.json", "{\"states\": [");
    Write("notes.txt", "not a controller");
    EXPECT_FALSE(content::LoadAnimatorControllers(dir, library, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Boss.json: states[0].clip.length: must be a number");
    EXPECT_EQ(errors[1].rfind("Broken.json: not valid JSON", 0), 0u) << errors[1];
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Enemy"}));
    EXPECT_EQ(engine::AnimatorControllerLibrary::Get("Enemy"), library.Find("Enemy"));
    EXPECT_EQ(engine::AnimatorControllerLibrary::Get("Boss"), nullptr);
}

TEST_F(ControllerFolderTest, AMissingFolderIsAnError) {
    EXPECT_FALSE(content::LoadAnimatorControllers(dir / "none", library, errors));
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(ControllerFolderTest, TheGamesOwnControllersLoad) {
    EXPECT_TRUE(content::LoadAnimatorControllers(engine, errors)) << (errors.empty() ? "" : errors[0]);
}

TEST_F(ControllerFolderTest, ContentChecksNameTheControllerFileAndWhatIsMissing) {
    Write("Enemy.json", kGood);
    ASSERT_TRUE(content::LoadAnimatorControllers(dir, library, errors));
    EXPECT_TRUE(library.RequireEvents("Enemy", {"Hit", "AttackEnd"}, "enemy \"Goblin\"", errors));
    EXPECT_TRUE(library.RequireStates("Enemy", {"Idle", "Attack"}, "enemy \"Goblin\"", errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(library.RequireEvents("Enemy", {"Hit", "Die"}, "enemy \"Goblin\"", errors));
    EXPECT_FALSE(library.RequireStates("Enemy", {"Death"}, "enemy \"Goblin\"", errors));
    EXPECT_FALSE(library.RequireEvents("Boss", {"Hit"}, "the boss", errors));
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Enemy.json: states[].clip.events: no clip raises \"Die\" (needed by enemy \"Goblin\")",
                  "Enemy.json: states: no state \"Death\" (needed by enemy \"Goblin\")",
                  "Boss.json: missing (the animator controller needed by the boss)"}));
}

}  // namespace
