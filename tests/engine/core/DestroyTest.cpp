#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;

// Destroying objects among many: systems hear only of what they hold, the survivors keep updating,
// and the scene keeps its creation order.

namespace {

struct Counter : Component {
    int updates = 0;
    int lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

struct Plain : Component {};

// Holds components it is told about, as a physics world or an animator system would.
struct Holder : EngineSystem {
    explicit Holder(Engine& e) : engine(e) {}
    SystemOrder Order() const override { return SystemOrder::Physics; }
    void Hold(Object& o) { engine.NotifyWhenDestroyed(o, *this); }
    void OnObjectDestroyed(Object& o) override { heard.push_back(o.GetName()); }
    Engine& engine;
    std::vector<std::string> heard;
};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* go : objects) out.push_back(go->GetName());
    return out;
}

}  // namespace

TEST(Destroy, ASystemHearsOnlyOfTheObjectsItRegistered) {
    Engine engine;
    auto& holder = engine.GetSystem<Holder>();
    GameObject* held = engine.CreateGameObject("held");
    GameObject* other = engine.CreateGameObject("other");
    GameObject* released = engine.CreateGameObject("released");
    auto* body = held->AddComponent<Plain>();
    body->SetName("body");
    other->AddComponent<Plain>();
    holder.Hold(*body);
    holder.Hold(*body);  // once is enough
    holder.Hold(*held);
    holder.Hold(*released);
    engine.StopNotifyingWhenDestroyed(*released, holder);
    for (GameObject* go : {held, other, released}) engine.Destroy(go);
    engine.Step(1.0f / 60);
    // Components first, then their object, as the destroy hooks run.
    EXPECT_EQ(holder.heard, (std::vector<std::string>{"body", "held"}));
}

TEST(Destroy, ADestroyedComponentAloneIsHeardOfAndLeavesTheFrame) {
    Engine engine;
    auto& holder = engine.GetSystem<Holder>();
    GameObject* go = engine.CreateGameObject("go");
    auto* doomed = go->AddComponent<Counter>();
    auto* kept = go->AddComponent<Counter>();
    doomed->SetName("doomed");
    holder.Hold(*doomed);
    engine.Step(1.0f / 60);
    engine.Destroy(doomed);
    engine.StepFrames(3);
    EXPECT_EQ(holder.heard, (std::vector<std::string>{"doomed"}));
    EXPECT_EQ(kept->updates, 4);
    EXPECT_EQ(kept->lateUpdates, 4);
    EXPECT_EQ(go->Components().size(), 1u);
}

TEST(Destroy, SurvivorsKeepUpdatingOnceEachAndTheSceneKeepsItsOrder) {
    Engine engine;
    std::vector<Counter*> counters;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        GameObject* go = engine.CreateGameObject("o" + std::to_string(i));
        go->AddComponent<Plain>();
        counters.push_back(go->AddComponent<Counter>());
        objects.push_back(go);
    }
    engine.Step(1.0f / 60);
    // Most of them go, in a scattered order, so the lists are rearranged and compacted.
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i)
        if (i % 5 == 2) expected.push_back("o" + std::to_string(i));
    for (int i = 0; i < 40; ++i)
        if (int j = (i * 7) % 40; j % 5 != 2) engine.Destroy(objects[j]);
    engine.Step(1.0f / 60);
    engine.StepFrames(2);
    for (int i = 2; i < 40; i += 5) {
        EXPECT_EQ(counters[i]->updates, 4) << i;
        EXPECT_EQ(counters[i]->lateUpdates, 4) << i;
    }
    EXPECT_EQ(Names(engine.AllObjects()), expected);
    EXPECT_EQ(Names(engine.GetActiveScene()->RootObjects()), expected);
    EXPECT_EQ(engine.GetActiveScene()->ObjectCount(), expected.size());
    // New objects go after the survivors.
    engine.CreateGameObject("late");
    expected.push_back("late");
    EXPECT_EQ(Names(engine.AllObjects()), expected);
}

TEST(Destroy, AnObjectMovedToThePersistentSceneLeavesNoHoleBehind) {
    Engine engine;
    GameObject* a = engine.CreateGameObject("a");
    GameObject* keep = engine.CreateGameObject("keep");
    engine.CreateGameObject("b");
    engine.DontDestroyOnLoad(keep);
    engine.Destroy(a);
    engine.Step(1.0f / 60);
    EXPECT_EQ(Names(engine.AllObjects()), (std::vector<std::string>{"keep", "b"}));
    EXPECT_EQ(engine.GetActiveScene()->ObjectCount(), 1u);
    EXPECT_EQ(engine.GetPersistentScene()->ObjectCount(), 1u);
}

TEST(Destroy, RoutinesOfADestroyedOwnerStopAndOthersRunOn) {
    struct Ticker : Component {
        int ticks = 0;
        Routine Tick() {
            for (;;) {
                ++ticks;
                co_await WaitForNextFrame{};
            }
        }
    };
    Engine engine;
    auto* doomed = engine.CreateGameObject("doomed")->AddComponent<Ticker>();
    auto* kept = engine.CreateGameObject("kept")->AddComponent<Ticker>();
    auto* idle = engine.CreateGameObject("idle")->AddComponent<Ticker>();
    doomed->StartCoroutine(doomed->Tick());
    kept->StartCoroutine(kept->Tick());
    engine.Step(1.0f / 60);
    engine.Destroy(&doomed->GetGameObject());
    engine.Destroy(&idle->GetGameObject());
    engine.StepFrames(3);
    EXPECT_EQ(engine.Routines().Count(), 1u);
    EXPECT_EQ(kept->ticks, 5);
}

TEST(Refs, ANarrowedHandleIsNullForAnotherTypeAndFollowsTheObjectOtherwise) {
    Engine engine;
    GameObject* go = engine.CreateGameObject("go");
    auto* counter = go->AddComponent<Counter>();
    Ref<Object> asObject(counter);
    Ref<Component> asComponent(asObject);
    Ref<Counter> asCounter(asComponent);
    Ref<Plain> asPlain(asObject);
    EXPECT_EQ(asCounter.Get(), counter);
    EXPECT_EQ(asComponent.Get(), counter);
    EXPECT_EQ(asPlain.Get(), nullptr);
    EXPECT_TRUE(asPlain.SameAs(counter));  // the same slot, only not of that type
    engine.Destroy(counter);
    engine.Step(1.0f / 60);
    EXPECT_EQ(asCounter.Get(), nullptr);
    EXPECT_EQ(asObject.Get(), nullptr);
    // Narrowing a dead handle stays dead, even after the slot is reused.
    engine.CreateGameObject("next")->AddComponent<Counter>();
    EXPECT_EQ(Ref<Counter>(asObject).Get(), nullptr);
}
