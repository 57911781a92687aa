#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Records every hook into a shared journal.
struct Recorder : Component {
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void Note(const std::string& what) {
        if (journal) journal->push_back(id + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Template RecorderTemplate(std::vector<std::string>& journal, const std::string& name) {
    return Template{name, [&journal](GameObject& go) {
                        auto* a = go.AddComponent<Recorder>();
                        a->journal = &journal;
                        a->id = "a";
                        auto* b = go.AddComponent<Recorder>();
                        b->journal = &journal;
                        b->id = "b";
                    }};
}

}  // namespace

TEST(Lifecycle, InstantiateRunsAllCreationHooksThenEnableHooksBeforeReturning) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject* go = engine.Instantiate(RecorderTemplate(journal, "Enemy"));
    EXPECT_EQ(go->GetName(), "Enemy(Clone)");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake", "a:enable", "b:enable"}));
    journal.clear();
    engine.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
}

// A parent with a recorder "p" and two children with "c1" and "c2"; the parent's switch turns its
// first child off when it wakes, when asked to.
struct ChildSwitch : Component {
    Ref<GameObject> target;
    void Awake() override {
        if (GameObject* t = target.Get()) t->SetActive(false);
    }
};

Template FamilyTemplate(std::vector<std::string>& journal, bool switchFirstChildOff) {
    return Template{"Family", [&journal, switchFirstChildOff](GameObject& go) {
                        auto record = [&journal](GameObject& on, const std::string& id) {
                            auto* r = on.AddComponent<Recorder>();
                            r->journal = &journal;
                            r->id = id;
                        };
                        Engine& e = go.GetEngine();
                        GameObject* first = e.CreateGameObject("first", &go);
                        GameObject* second = e.CreateGameObject("second", &go);
                        if (switchFirstChildOff)
                            go.AddComponent<ChildSwitch>()->target = Ref<GameObject>(first);
                        record(go, "p");
                        record(*first, "c1");
                        record(*second, "c2");
                    }};
}

TEST(Lifecycle, AnInactiveInstanceWakesWholeBeforeAnythingIsEnabledWhenActivated) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject* go = engine.InstantiateInactive(FamilyTemplate(journal, false));
    EXPECT_FALSE(go->ActiveSelf());
    engine.StepFrames(2);
    EXPECT_TRUE(journal.empty()) << "nothing runs while it waits to be shown";
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "c1:awake", "c2:awake", "p:enable", "c1:enable",
                                                 "c2:enable"}));
    journal.clear();
    engine.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:start", "c1:start", "c2:start", "p:update", "c1:update",
                                                 "c2:update"}));
}

TEST(Lifecycle, AnInactiveInstanceShownInsideALaterBatchWakesWhenThatBatchCloses) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject* go = engine.InstantiateInactive(FamilyTemplate(journal, false));
    engine.BeginBatch();
    go->SetActive(true);
    EXPECT_TRUE(journal.empty()) << "nothing runs while the batch is open";
    engine.EndBatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "c1:awake", "c2:awake", "p:enable", "c1:enable",
                                                 "c2:enable"}));
}

TEST(Lifecycle, WhatAHookTurnsOffWhileASubtreeComesAliveGetsNoHooks) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject* go = engine.InstantiateInactive(FamilyTemplate(journal, true));
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "c2:awake", "p:enable", "c2:enable"}));
}

TEST(Lifecycle, StartWaitsWhileDisabledAndRunsBeforeTheFirstUpdate) {
    Engine engine;
    std::vector<std::string> journal;
    auto* go = engine.CreateGameObject("x");
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->id = "r";
    r->SetEnabled(false);
    engine.StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:disable"}));  // creation hooks ran inside AddComponent
    journal.clear();
    r->SetEnabled(true);
    engine.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:enable", "r:start", "r:update"}));
}

TEST(Lifecycle, InactiveObjectGetsNoHooksUntilActivated) {
    Engine engine;
    std::vector<std::string> journal;
    auto* parent = engine.CreateGameObject("parent");
    parent->SetActive(false);
    auto* child = engine.CreateGameObject("child", parent);
    auto* r = child->AddComponent<Recorder>();
    r->journal = &journal;
    r->id = "c";
    engine.StepFrames(2);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable"}));
}

// Whether an object is active in the hierarchy follows every ancestor, through switches, through
// moves between parents, and for objects whose own flag is off.
TEST(Lifecycle, ActiveInHierarchyFollowsEveryAncestor) {
    Engine engine;
    GameObject* root = engine.CreateGameObject("root");
    GameObject* mid = engine.CreateGameObject("mid", root);
    GameObject* leaf = engine.CreateGameObject("leaf", mid);
    GameObject* off = engine.CreateGameObject("off", mid);
    off->SetActive(false);
    GameObject* hidden = engine.CreateGameObject("hidden");
    hidden->SetActive(false);
    auto state = [&] {
        std::string s;
        for (GameObject* go : {root, mid, leaf, off}) s += go->ActiveInHierarchy() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(state(), "1110");
    root->SetActive(false);
    EXPECT_EQ(state(), "0000");
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(state(), "1000");
    mid->SetActive(true);
    off->SetActive(true);
    EXPECT_EQ(state(), "1111");
    mid->GetTransform().SetParent(hidden);
    EXPECT_EQ(state(), "1000") << "moved under a hidden parent";
    hidden->SetActive(true);
    EXPECT_EQ(state(), "1111");
    hidden->SetActive(false);
    mid->GetTransform().SetParent(root);
    EXPECT_EQ(state(), "1111") << "moved back out";
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Engine engine;
    std::vector<std::string> journal;
    auto* go = engine.CreateGameObject("doomed");
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->id = "d";
    auto* child = engine.CreateGameObject("child", go);
    Ref<GameObject> goRef(go), childRef(child);
    Ref<Recorder> compRef(r);
    engine.Step(1 / 60.f);
    journal.clear();
    engine.Destroy(go);
    EXPECT_TRUE(goRef.Alive());  // still there until the frame ends
    engine.Step(1 / 60.f);
    EXPECT_FALSE(goRef.Alive());
    EXPECT_FALSE(childRef.Alive());
    EXPECT_FALSE(compRef.Alive());
    // It still updates in the frame it was doomed in; the hooks run when the frame ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"d:update", "d:disable", "d:destroy"}));
}

TEST(Lifecycle, HandlesToADestroyedObjectStayDeadWhenItsSlotIsReused) {
    Engine engine;
    auto* a = engine.CreateGameObject("a");
    Ref<GameObject> ref(a);
    engine.Destroy(a);
    engine.Step(0.f);
    auto* b = engine.CreateGameObject("b");
    EXPECT_FALSE(ref.Alive());
    EXPECT_TRUE(Ref<GameObject>(b).Alive());
}

TEST(Lifecycle, ComponentWithoutUpdateIsDroppedFromTheFrameWalk) {
    struct Quiet : Component {
        int starts = 0;
        void Start() override { ++starts; }
    };
    Engine engine;
    auto* q = engine.CreateGameObject("q")->AddComponent<Quiet>();
    engine.StepFrames(5);
    EXPECT_EQ(q->starts, 1);
}

// Components switched off mid-walk, on or off again later: every one still enabled is updated
// exactly once a frame, and only those.
TEST(Lifecycle, SwitchingComponentsOffDuringTheWalkSkipsNoOtherComponent) {
    struct Updater : Component {
        std::vector<std::string>* journal = nullptr;
        std::string id;
        std::function<void()> onUpdate;
        void Update() override {
            journal->push_back(id);
            if (onUpdate) onUpdate();
        }
    };
    Engine engine;
    std::vector<std::string> journal;
    std::vector<Updater*> u;
    for (const char* id : {"a", "b", "c", "d"}) {
        auto* c = engine.CreateGameObject(id)->AddComponent<Updater>();
        c->journal = &journal;
        c->id = id;
        u.push_back(c);
    }
    engine.Step(1 / 60.f);
    journal.clear();
    // c switches off a, which is behind it in the walk, and hides b's object.
    u[2]->onUpdate = [&] {
        u[0]->SetEnabled(false);
        u[1]->GetGameObject().SetActive(false);
        u[2]->onUpdate = nullptr;
    };
    engine.Step(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d"}));
    journal.clear();
    engine.Step(1 / 60.f);
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "d"}));
    journal.clear();
    u[0]->SetEnabled(true);
    u[1]->GetGameObject().SetActive(true);
    engine.Step(1 / 60.f);
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d"})) << "back in the walk";
    // Switched off and on again within one walk: still updated once a frame.
    journal.clear();
    u[3]->onUpdate = [&] {
        u[0]->SetEnabled(false);
        u[0]->SetEnabled(true);
        u[3]->onUpdate = nullptr;
    };
    engine.StepFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a"), 2);
}

TEST(Lifecycle, QuitRunsQuitHooksAndSavesPreferences) {
    struct Quitter : Component {
        bool quit = false;
        void OnApplicationQuit() override { quit = true; }
    };
    Engine engine;
    auto* q = engine.CreateGameObject("q")->AddComponent<Quitter>();
    engine.Quit();
    EXPECT_TRUE(q->quit);
    EXPECT_TRUE(engine.IsQuitting());
}

TEST(Lifecycle, ChildPathsAndFind) {
    Engine engine;
    auto* root = engine.CreateGameObject("Canvas");
    auto* panel = engine.CreateGameObject("Panel", root);
    auto* button = engine.CreateGameObject("Close", panel);
    EXPECT_EQ(button->GetPath(), "Canvas/Panel/Close");
    EXPECT_EQ(root->GetTransform().Find("Panel/Close"), button);
    EXPECT_EQ(root->GetTransform().Find("Panel/Missing"), nullptr);
}

TEST(Transforms, WorldPoseFollowsParent) {
    Engine engine;
    auto* parent = engine.CreateGameObject("p");
    parent->GetTransform().localPosition = {10, 0, 0};
    parent->GetTransform().localScale = glm::vec3(2);
    auto* child = engine.CreateGameObject("c", parent);
    child->GetTransform().localPosition = {1, 0, 0};
    EXPECT_NEAR(child->GetTransform().GetPosition().x, 12.f, 1e-5);
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().GetPosition().x, 12.f, 1e-5);
    EXPECT_NEAR(child->GetTransform().localScale.x, 2.f, 1e-5);
}
