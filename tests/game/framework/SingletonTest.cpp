/*
 * Exercises the singleton bases, whose instances are found or created on demand and belong to the
 * running engine. The tests follow an instance through first access, scene loads, duplicate
 * copies, quitting and a second engine. Small types derived from the different bases let each test
 * pick the lifetime it checks. The last test covers a behaviour that caches a manager and must
 * notice when it has been destroyed.
 */
#include <gtest/gtest.h>

#include "game/core/EventGlobalManager.h"
#include "game/core/framework/QVBehaviour.h"

using namespace game;

namespace {

struct Registry : Singleton<Registry> {
    int value = 0;
};
struct Notifier : QVSingleton<Notifier> {};
struct SceneCamera : SingletonDestroy<SceneCamera> {};
struct Skills : SingletonDontDestroy<Skills> {};

// Reads the registry from its own creation hook, before the registry's hook may have run.
struct EarlyReader : engine::Component {
    Registry* seen = nullptr;
    void Awake() override { seen = Registry::Instance(); }
};

// Shows the guarded way to unsubscribe: the hub can be null after quitting, so it is tested before
// use, and the flag stays false when the removal is skipped.
struct Teardown : engine::Component {
    EventGlobalManager* hub = nullptr;
    bool removed = false;
    void OnTick() {}
    void Unsubscribe() {
        if (auto* evm = EventGlobalManager::Instance())
            removed = evm->OnEverySecondTick.Remove(this, &Teardown::OnTick);
    }
};

void BuildScene(engine::Engine& e) {
    e.CreateGameObject("ground");
}

}  // namespace

TEST(Singletons, CreatedOnFirstUseNamedAfterTheTypeAndKeptAcrossLoads) {
    engine::Engine engine;
    engine.RegisterScene(2, "Gameplay", BuildScene);
    // With the load set to one frame, the few frames stepped after LoadScene are enough to
    // complete the switch.
    engine.SetSceneLoadFrames(1);
    Registry* r = Registry::Instance();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetGameObject().GetName(), "(singleton) Registry");
    r->value = 5;
    engine.LoadScene(2);
    engine.StepFrames(3);
    EXPECT_EQ(Registry::Instance(), r);
    EXPECT_EQ(Registry::Instance()->value, 5);
}

TEST(Singletons, ASceneCopyFoundBeforeItsOwnHookIsTheInstanceNotASecondOne) {
    engine::Engine engine;
    engine::Template t{"Managers", [](engine::GameObject& go) {
                           // The reader is added first so that it asks for the registry early. If
                           // that access created a new one, the scene would end up with two, which
                           // the count below rules out.
                           go.AddComponent<EarlyReader>();
                           go.AddComponent<Registry>();
                       }};
    auto* go = engine.Instantiate(t);
    auto* reader = go->GetComponent<EarlyReader>();
    EXPECT_EQ(reader->seen, go->GetComponent<Registry>());
    EXPECT_EQ(engine.FindObjectsOfType<Registry>().size(), 1u);
}

TEST(Singletons, TwoCopiesLogTheErrorAndKeepTheFirst) {
    engine::Engine engine;
    auto* a = engine.CreateGameObject("a");
    auto* b = engine.CreateGameObject("b");
    // Keeping both objects inactive while the components are added holds their hooks back, so the
    // activation order below decides that the copy on a is first.
    a->SetActive(false);
    b->SetActive(false);
    auto* ra = a->AddComponent<Registry>();
    b->AddComponent<Registry>();
    a->SetActive(true);
    b->SetActive(true);
    // Both hooks ran; forget the instance so the next access searches.
    engine.SingletonState<detail::SingletonSlot<Registry>>().instance = {};
    EXPECT_EQ(Registry::Instance(), ra);
    EXPECT_TRUE(engine.GetLog().Contains("there should never be more than 1 singleton!"));
    // The duplicate is reported but not destroyed; both copies are still in the scene.
    EXPECT_EQ(engine.FindObjectsOfType<Registry>().size(), 2u);
}

TEST(Singletons, NothingAfterQuitAndGuardedTeardownDoesNothing) {
    engine::Engine engine;
    auto* hub = EventGlobalManager::Instance();
    auto* t = engine.CreateGameObject("t")->AddComponent<Teardown>();
    hub->OnEverySecondTick.Add(t, &Teardown::OnTick);
    // Created before quitting, so the log line below is about an instance that did exist.
    Notifier::Instance();
    engine.Quit();
    // After quitting, access gives null and does not create a replacement, so callers that run
    // during teardown need a null check.
    EXPECT_EQ(EventGlobalManager::Instance(), nullptr);
    t->Unsubscribe();
    EXPECT_FALSE(t->removed);
    EXPECT_EQ(Notifier::Instance(), nullptr);
    EXPECT_TRUE(
        engine.GetLog().Contains("[Singleton] Instance 'Notifier' already destroyed on application quit."));
}

TEST(Singletons, PerSceneSingletonIsCreatedInTheSceneAndGoesWithIt) {
    engine::Engine engine;
    engine.RegisterScene(2, "Gameplay", BuildScene);
    engine.RegisterScene(3, "FightTourament", BuildScene);
    engine.SetSceneLoadFrames(1);
    engine.LoadScene(2);
    engine.StepFrames(2);
    SceneCamera* first = SceneCamera::Instance();
    // The Ref can still be asked whether its target lives after the scene is gone, when the raw
    // pointer must no longer be followed.
    engine::Ref<SceneCamera> ref(first);
    EXPECT_EQ(first->GetGameObject().GetScene(), engine.GetActiveScene());
    engine.LoadScene(3);
    engine.StepFrames(2);
    EXPECT_FALSE(ref.Alive());
    SceneCamera* second = SceneCamera::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().GetScene()->GetName(), "FightTourament");
}

TEST(Singletons, DontDestroyKindKeepsOnlyWhatItCreated) {
    engine::Engine engine;
    engine.RegisterScene(2, "Gameplay", BuildScene);
    engine.SetSceneLoadFrames(1);
    // No scene places this component; the access itself creates it, which is the case that
    // survives the load.
    Skills* created = Skills::Instance();
    engine.LoadScene(2);
    engine.StepFrames(2);
    EXPECT_EQ(Skills::Instance(), created);
}

TEST(Singletons, RunsNeverShareInstances) {
    Registry* first;
    {
        engine::Engine a;
        first = Registry::Instance();
        first->value = 9;
    }
    engine::Engine b;
    // The value is compared and not the address, because the second engine may place its registry
    // where the freed one was.
    EXPECT_EQ(Registry::Instance()->value, 0);
}

TEST(Behaviour, CachedManagerIsFetchedAgainOnceDestroyed) {
    engine::Engine engine;
    auto* b = engine.CreateGameObject("b")->AddComponent<QVBehaviour>();
    EventGlobalManager* first = b->Evm();
    EXPECT_EQ(first, EventGlobalManager::Instance());
    engine.Destroy(&first->GetGameObject());
    // A step of zero seconds lets the requested destruction take effect without moving the game's
    // time on.
    engine.Step(0.f);
    EventGlobalManager* second = b->Evm();
    ASSERT_NE(second, nullptr);
    // The replacement may reuse the old address, so the test asks whether it is alive instead of
    // comparing pointers.
    EXPECT_TRUE(engine.IsAlive(second));
}
