#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Probe : Component {
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void Awake() override { journal->push_back(id + ":awake"); }
    void OnEnable() override { journal->push_back(id + ":enable"); }
    void Start() override { journal->push_back(id + ":start"); }
    void OnDestroy() override { journal->push_back(id + ":destroy"); }
};

void AddProbe(Engine& e, std::vector<std::string>& j, const std::string& id) {
    auto* p = e.CreateGameObject(id)->AddComponent<Probe>();
    p->journal = &j;
    p->id = id;
}

}  // namespace

TEST(SceneLoad, HeldAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    std::vector<std::string> j;
    engine.RegisterScene(1, "One", [&](Engine& e) { AddProbe(e, j, "one"); });
    engine.SetSceneLoadFrames(4);
    auto op = engine.LoadSceneAsync(1);
    op->allowSceneActivation = false;
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(j.empty());
    op->allowSceneActivation = true;
    engine.Step(1 / 60.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.GetActiveScene()->GetName(), "One");
    EXPECT_EQ(engine.GetActiveScene()->GetBuildIndex(), 1);
}

TEST(SceneLoad, SwapDestroysTheOldSceneAndGivesNewObjectsAllCreationHooksFirst) {
    Engine engine;
    std::vector<std::string> j;
    engine.RegisterScene(1, "One", [&](Engine& e) { AddProbe(e, j, "old"); });
    engine.RegisterScene(2, "Two", [&](Engine& e) {
        AddProbe(e, j, "x");
        AddProbe(e, j, "y");
    });
    engine.SetSceneLoadFrames(1);
    engine.LoadScene(1);
    engine.StepFrames(3);
    auto* keeper = engine.CreateGameObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    j.clear();
    engine.LoadScene(2);
    engine.StepFrames(3);
    EXPECT_EQ(j, (std::vector<std::string>{"old:destroy", "x:awake", "y:awake", "x:enable", "y:enable",
                                           "x:start", "y:start"}));
    EXPECT_TRUE(Ref<GameObject>(keeper).Alive());
    EXPECT_EQ(engine.FindObjectByName("old"), nullptr);
}

TEST(SceneLoad, UnknownSceneIsReportedAndLeavesTheActiveSceneAlone) {
    Engine engine;
    auto op = engine.LoadSceneAsync(42);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(engine.GetLog().Contains("42"));
}

TEST(SceneLoad, AnImmediateLoadReplacesTheSceneBeforeTheNextFrameAndAnUnknownOneKeepsIt) {
    Engine engine;
    std::vector<std::string> j;
    engine.RegisterScene(1, "One", [&](Engine& e) { AddProbe(e, j, "one"); });
    engine.BeginBatch();
    AddProbe(engine, j, "old");
    engine.EndBatch();
    ASSERT_TRUE(engine.LoadSceneNow(1));
    EXPECT_EQ(engine.GetActiveScene()->GetName(), "One");
    EXPECT_EQ(
        j, (std::vector<std::string>{"old:awake", "old:enable", "old:destroy", "one:awake", "one:enable"}));
    engine.Step(1 / 60.f);
    EXPECT_EQ(j.back(), "one:start") << "its start hooks run on the first frame";

    EXPECT_FALSE(engine.LoadSceneNow(7));
    EXPECT_EQ(engine.GetActiveScene()->GetName(), "One");
    EXPECT_TRUE(engine.GetLog().Contains("couldn't be loaded"));
}
