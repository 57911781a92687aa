#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "PhysicsTestScene.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class TriggerTest : public ::testing::Test, public phystest::PhysicsTestScene {};

TEST_F(TriggerTest, EnablingATriggerOverAColliderAlreadyInsideFiresEnterOnBothSidesOnce) {
    Sphere("body", {0, 0, 0}, 0.5f);
    auto* volume = Box("volume", {0.5f, 0, 0}, {2, 2, 2}, true);
    volume->SetEnabled(false);
    Frame(3);
    EXPECT_THAT(Take(), IsEmpty());

    volume->SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("volume enter body", "body enter volume"))
        << "the trigger's side hears first";
    Frame(5);
    EXPECT_THAT(Take(), IsEmpty()) << "enter fires once while they stay together";
    EXPECT_EQ(World().ActivePairCount(), 1);
}

// The ways a collider and a trigger come to overlap: each fires enter exactly once.
struct StartCase {
    const char* name;
    std::function<void(Collider& body, Collider& volume)> make;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}
class TriggerStartTest : public TriggerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TriggerStartTest, FiresEnterOnceOnTheFrameTheyMeet) {
    auto* body = Sphere("body", {10, 0, 0}, 0.5f);
    auto* volume = Sphere("volume", {0, 0, 0}, 1.0f, true);
    Frame();
    ASSERT_THAT(Take(), IsEmpty());
    GetParam().make(*body, *volume);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("volume enter body", "body enter volume"));
    Frame(3);
    EXPECT_THAT(Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerStartTest,
    ::testing::Values(StartCase{"teleported in",
                                [](Collider& b, Collider&) {
                                    b.GetTransform().SetPosition({0.2f, 0, 0});
                                }},
                      StartCase{"volume moved onto it",
                                [](Collider&, Collider& v) {
                                    v.GetTransform().SetPosition({9.5f, 0, 0});
                                }},
                      StartCase{"volume grown over it",
                                [](Collider&, Collider& v) { static_cast<SphereCollider&>(v).radius = 10; }},
                      StartCase{"volume scaled over it",
                                [](Collider&, Collider& v) { v.GetTransform().localScale = glm::vec3(10); }},
                      StartCase{"collider enabled inside",
                                [](Collider& b, Collider&) {
                                    b.SetEnabled(false);
                                    b.GetTransform().SetPosition({0, 0, 0});
                                    b.SetEnabled(true);
                                }},
                      StartCase{"object activated inside",
                                [](Collider& b, Collider&) {
                                    b.GetGameObject().SetActive(false);
                                    b.GetTransform().SetPosition({0, 0, 0});
                                    b.GetGameObject().SetActive(true);
                                }},
                      StartCase{"solid turned into a trigger over a collider", [](Collider& b, Collider& v) {
                                    v.isTrigger = false;
                                    b.isTrigger = true;
                                    b.GetTransform().SetPosition({0, 0, 0});
                                }}));

// The ways a pair ends: each fires exit exactly once on both sides, and never again.
struct EndCase {
    const char* name;
    std::function<void(Engine& e, Collider& body, Collider& volume)> end;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}
class TriggerEndTest : public TriggerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEndTest, FiresExitOnceOnBothSides) {
    auto* body = Capsule("body", {0, 0, 0}, 0.5f, 2);
    auto* volume = Sphere("volume", {0, 0.5f, 0}, 1.0f, true);
    Frame();
    ASSERT_EQ(Take().size(), 2u);
    GetParam().end(e, *body, *volume);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("volume exit body", "body exit volume"));
    Frame(3);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(World().ActivePairCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerEndTest,
    ::testing::Values(
        EndCase{"moved apart",
                [](Engine&, Collider& b, Collider&) {
                    b.GetTransform().SetPosition({5, 0, 0});
                }},
        EndCase{"collider disabled", [](Engine&, Collider& b, Collider&) { b.SetEnabled(false); }},
        EndCase{"trigger disabled", [](Engine&, Collider&, Collider& v) { v.SetEnabled(false); }},
        EndCase{"collider's object deactivated",
                [](Engine&, Collider& b, Collider&) { b.GetGameObject().SetActive(false); }},
        EndCase{"trigger's object destroyed",
                [](Engine& e, Collider&, Collider& v) { e.Destroy(&v.GetGameObject()); }},
        EndCase{"collider component destroyed", [](Engine& e, Collider& b, Collider&) { e.Destroy(&b); }},
        EndCase{"disabled, then destroyed",
                [](Engine& e, Collider& b, Collider&) {
                    b.SetEnabled(false);
                    e.Destroy(&b.GetGameObject());
                }},
        EndCase{"layers set to ignore each other",
                [](Engine& e, Collider& b, Collider&) {
                    b.GetGameObject().SetLayer(3);
                    e.GetSystem<Physics>().IgnoreLayerCollision(0, 3);
                }},
        EndCase{"trigger turned solid", [](Engine&, Collider&, Collider& v) { v.isTrigger = false; }}));

TEST_F(TriggerTest, DisablingEndsThePairAtOnceNotAtTheNextEvaluation) {
    auto* body = Sphere("body", {0, 0, 0}, 0.5f);
    Sphere("volume", {0, 0, 0}, 1.0f, true);
    Frame();
    Take();
    body->GetGameObject().SetActive(false);
    EXPECT_THAT(Take(), UnorderedElementsAre("volume exit body", "body exit volume"));
}

TEST_F(TriggerTest, AVolumeOnForOneFrameHitsEverythingInsideIt) {
    auto* pulse = Sphere("pulse", {0, 0, 0}, 3.0f, true);
    pulse->SetEnabled(false);
    for (int i = 0; i < 6; ++i) {
        float angle = i * 1.0472f;
        Capsule("inside" + std::to_string(i), {2 * std::cos(angle), 0, 2 * std::sin(angle)}, 0.4f, 1.8f);
    }
    Sphere("outside", {5, 0, 0}, 0.5f);
    Frame();
    pulse->SetEnabled(true);
    Frame();
    pulse->SetEnabled(false);
    Frame();
    std::vector<std::string> heard = Take();
    for (int i = 0; i < 6; ++i) {
        std::string name = "inside" + std::to_string(i);
        for (const std::string& line :
             {"pulse enter " + name, name + " enter pulse", "pulse exit " + name, name + " exit pulse"})
            EXPECT_EQ(std::count(heard.begin(), heard.end(), line), 1) << line;
    }
    EXPECT_EQ(heard.size(), 24u) << "nothing about the collider outside";
}

TEST_F(TriggerTest, TwoSolidCollidersOrTwoCollidersOfOneObjectNeverPair) {
    Sphere("a", {0, 0, 0}, 1.0f);
    Sphere("b", {0.5f, 0, 0}, 1.0f);
    auto* self = Sphere("self", {20, 0, 0}, 1.0f);
    self->GetGameObject().AddComponent<BoxCollider>()->isTrigger = true;
    Frame(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, TwoTriggersPair) {
    Sphere("a", {0, 0, 0}, 1.0f, true);
    Sphere("b", {0.5f, 0, 0}, 1.0f, true);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("a enter b", "b enter a"));
}

// ---------------------------------------------------------------- layers

TEST_F(TriggerTest, IgnoredLayersNeverPairAndTheMatrixIsSymmetric) {
    World().IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(World().GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(World().GetIgnoreLayerCollision(8, 10));
    Sphere("hitbox", {0, 0, 0}, 1.0f, true, 8);
    Sphere("friend", {0.5f, 0, 0}, 0.5f, false, 9);
    Sphere("foe", {-0.5f, 0, 0}, 0.5f, false, 10);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("hitbox enter foe", "foe enter hitbox"));

    World().IgnoreLayerCollision(9, 8, false);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("hitbox enter friend", "friend enter hitbox"))
        << "collides again once the ignore is lifted";
}

TEST_F(TriggerTest, ALayerIgnoringItselfStillMeetsOthers) {
    World().IgnoreLayerCollision(5, 5);
    Sphere("a", {0, 0, 0}, 1.0f, true, 5);
    Sphere("b", {0.5f, 0, 0}, 0.5f, false, 5);
    Sphere("c", {-0.5f, 0, 0}, 0.5f, false, 0);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("a enter c", "c enter a"));
}

// ---------------------------------------------------------------- listeners changing the world

TEST_F(TriggerTest, AListenerDestroyingWhatEntersSeesEveryoneEnterThenLeaveOnce) {
    auto* blade = Sphere("blade", {0, 0, 0}, 2.0f, true);
    blade->GetComponent<phystest::Journal>()->react = [this](Collider& other, bool enter) {
        if (enter) e.Destroy(&other.GetGameObject());
    };
    for (int i = 0; i < 3; ++i) Sphere("enemy" + std::to_string(i), {float(i) - 1, 0, 0}, 0.4f);
    Frame();
    std::vector<std::string> heard = Take();
    for (int i = 0; i < 3; ++i) {
        std::string name = "enemy" + std::to_string(i);
        for (const std::string& line :
             {"blade enter " + name, name + " enter blade", "blade exit " + name, name + " exit blade"})
            EXPECT_EQ(std::count(heard.begin(), heard.end(), line), 1) << line;
    }
    EXPECT_EQ(heard.size(), 12u);
    EXPECT_EQ(World().ColliderCount(), 1);
    Frame(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, AListenerDisablingTheOtherAtOnceSendsItsExitAfterItsEnter) {
    auto* mine = Sphere("mine", {0, 0, 0}, 1.0f, true);
    Sphere("walker", {0.5f, 0, 0}, 0.4f);
    mine->GetComponent<phystest::Journal>()->react = [](Collider& other, bool enter) {
        if (enter) other.GetGameObject().SetActive(false);
    };
    Frame();
    EXPECT_THAT(Take(), ElementsAre("mine enter walker", "mine exit walker"))
        << "the walker left before its side was told it entered, so it hears nothing";
    Frame(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, APairWhoseColliderAListenerDisabledFirstNeverEnters) {
    auto* gate = Sphere("gate", {0, 0, 0}, 2.0f, true);
    auto* first = Sphere("first", {-0.5f, 0, 0}, 0.4f);
    auto* second = Sphere("second", {0.5f, 0, 0}, 0.4f);
    auto off = [&](Collider& other, bool enter) {
        if (!enter) return;
        Collider* rest = &other == first ? second : first;
        rest->SetEnabled(false);
    };
    gate->GetComponent<phystest::Journal>()->react = off;
    Frame();
    std::vector<std::string> heard = Take();
    ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
    EXPECT_EQ(heard[0].rfind("gate enter ", 0), 0u);
    EXPECT_EQ(heard[1].find(" enter gate"), heard[1].size() - 11);
}

TEST_F(TriggerTest, ATriggerDisablingItselfOnItsFirstHitStopsThere) {
    auto* shot = Sphere("shot", {0, 0, 0}, 2.0f, true);
    for (int i = 0; i < 4; ++i) Sphere("t" + std::to_string(i), {float(i) - 1.5f, 0, 0}, 0.3f);
    shot->GetComponent<phystest::Journal>()->react = [shot](Collider&, bool enter) {
        if (enter) shot->SetEnabled(false);
    };
    Frame();
    std::vector<std::string> heard = Take();
    ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
    EXPECT_EQ(heard[0].rfind("shot enter t", 0), 0u);
    EXPECT_EQ(heard[1].rfind("shot exit t", 0), 0u);
}

TEST_F(TriggerTest, AColliderAListenerEnablesPairsOnTheNextFrame) {
    auto* door = Sphere("door", {0, 0, 0}, 2.0f, true);
    Sphere("key", {0.5f, 0, 0}, 0.3f);
    auto* guard = Sphere("guard", {-0.5f, 0, 0}, 0.3f);
    guard->SetEnabled(false);
    door->GetComponent<phystest::Journal>()->react = [guard](Collider& other, bool enter) {
        if (enter && other.GetGameObject().GetName() == "key") guard->SetEnabled(true);
    };
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("door enter key", "key enter door"));
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("door enter guard", "guard enter door"));
}

TEST_F(TriggerTest, EveryListenerOnTheObjectIsTold) {
    auto* volume = Sphere("volume", {0, 0, 0}, 1.0f, true);
    Listen(&volume->GetGameObject());
    Sphere("body", {0, 0, 0}, 0.5f);
    Frame();
    EXPECT_THAT(Take(), UnorderedElementsAre("volume enter body", "volume enter body", "body enter volume"));
}

TEST_F(TriggerTest, AnUnloadedSceneEndsItsPairsWithoutTouchingFreedObjects) {
    e.RegisterScene(1, "Empty", [](Engine&) {});
    Sphere("volume", {0, 0, 0}, 1.0f, true);
    Sphere("body", {0, 0, 0}, 0.5f);
    Frame();
    Take();
    e.LoadScene(1);
    Frame(10);
    EXPECT_THAT(Take(), UnorderedElementsAre("volume exit body", "body exit volume"));
    EXPECT_EQ(World().ColliderCount(), 0);
    EXPECT_EQ(World().ActivePairCount(), 0);
}

// ---------------------------------------------------------------- the broad phase

// Many colliders in random places, some switched off and on between frames: the pairs the sweep
// keeps are exactly those a check of every pair finds.
TEST_F(TriggerTest, TheSweepFindsExactlyThePairsACheckOfEveryPairFinds) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-12, 12), size(0.2f, 2.0f);
    std::vector<Collider*> all;
    for (int i = 0; i < 150; ++i) {
        glm::vec3 at(place(rng), place(rng) * 0.2f, place(rng));
        bool trigger = i % 3 == 0;
        std::string name = "c" + std::to_string(i);
        switch (i % 3) {
            case 0:
                all.push_back(Sphere(name, at, size(rng), trigger));
                break;
            case 1:
                all.push_back(Box(name, at, {size(rng), size(rng), size(rng)}, trigger));
                break;
            default:
                all.push_back(Capsule(name, at, size(rng) * 0.5f, size(rng) * 2, trigger));
                break;
        }
        all.back()->GetTransform().SetEulerAngles({0, place(rng) * 15, 0});
    }
    for (int round = 0; round < 4; ++round) {
        for (Collider* c : all) {
            if (rng() % 5 == 0) c->SetEnabled(!c->IsEnabled());
            if (rng() % 4 == 0) c->GetTransform().SetPosition({place(rng), 0, place(rng)});
        }
        Frame();
        int expected = 0;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                Collider &a = *all[i], &b = *all[j];
                if (a.IsEnabled() && b.IsEnabled() && (a.isTrigger || b.isTrigger) &&
                    a.ComputeWorldShape().Overlaps(b.ComputeWorldShape()))
                    ++expected;
            }
        EXPECT_EQ(World().ActivePairCount(), expected) << "round " << round;
        EXPECT_GT(expected, 10) << "the scene is crowded enough to mean something";
    }
}

}  // namespace
