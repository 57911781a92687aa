#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/pool/PoolSystem.h"
#include "game/core/utils/AutoDestroy.h"
#include "game/core/utils/AutoRotate.h"
#include "game/core/utils/PoolHelper.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::AutoDestroy;
using game::TypeDestroy;

constexpr float kStep = 0.25f;  // exact in binary, so the times below are exact too

engine::Template TimedTemplate(TypeDestroy type, float timeOut = 0.5f) {
    return {"Hit", [=](GameObject& go) {
                auto* a = go.AddComponent<AutoDestroy>();
                a->typeDestroy = type;
                a->timeOut = timeOut;
            }};
}

TEST(AutoDestroyTimer, ActsOnceMoreThanItsTimeHasPassed) {
    struct Case {
        TypeDestroy type;
        bool alive;
        bool despawned;
    };
    for (const auto& c : std::vector<Case>{{TypeDestroy::Disable, true, false},
                                           {TypeDestroy::Despawn, true, true},
                                           {TypeDestroy::Destroy, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Engine e;
        auto& pool = e.GetSystem<engine::PoolSystem>();
        e.StepFrames(3, kStep);  // the timer starts at spawn, not at 0
        GameObject* go = pool.Spawn(TimedTemplate(c.type));
        Ref<GameObject> ref(go);
        e.StepFrames(2, kStep);  // exactly 0.5 s: not more than the time out
        ASSERT_TRUE(ref.Alive());
        EXPECT_TRUE(go->ActiveSelf());
        e.Step(kStep);
        EXPECT_EQ(ref.Alive(), c.alive);
        if (c.alive) {
            EXPECT_FALSE(go->ActiveSelf());
        }
        EXPECT_EQ(pool.CountDespawned("Hit"), c.despawned ? 1u : 0u);
        EXPECT_FALSE(e.GetLog().Contains("no pool spawned"));
    }
}

TEST(AutoDestroyTimer, RestartsWhenEnabledOrSpawnedAgain) {
    engine::Engine e;
    auto& pool = e.GetSystem<engine::PoolSystem>();
    // Disabled, then enabled again later: a full time out again.
    GameObject* shown = pool.Spawn(TimedTemplate(TypeDestroy::Disable));
    e.StepFrames(3, kStep);
    ASSERT_FALSE(shown->ActiveSelf());
    e.StepFrames(8, kStep);
    shown->SetActive(true);
    e.StepFrames(2, kStep);
    EXPECT_TRUE(shown->ActiveSelf());
    e.Step(kStep);
    EXPECT_FALSE(shown->ActiveSelf());

    // Despawned, then taken from the pool again later: a full time out again.
    GameObject* pooled = pool.Spawn(TimedTemplate(TypeDestroy::Despawn));
    e.StepFrames(3, kStep);
    ASSERT_FALSE(pool.IsSpawned(pooled));
    e.StepFrames(8, kStep);
    ASSERT_EQ(pool.Spawn(TimedTemplate(TypeDestroy::Despawn)), pooled);
    e.StepFrames(2, kStep);
    EXPECT_TRUE(pool.IsSpawned(pooled));
    e.Step(kStep);
    EXPECT_FALSE(pool.IsSpawned(pooled));
}

TEST(AutoDestroyTimer, FrozenTimeKeepsTheObject) {
    engine::Engine e;
    GameObject* go = e.Instantiate(TimedTemplate(TypeDestroy::Disable));
    e.SetTimeScale(0);
    e.StepFrames(50, kStep);
    EXPECT_TRUE(go->ActiveSelf());
}

TEST(AutoDestroyTimer, DespawnOfAnObjectNoPoolMadeDestroysIt) {
    engine::Engine e;
    Ref<GameObject> ref(e.Instantiate(TimedTemplate(TypeDestroy::Despawn)));
    e.StepFrames(3, kStep);
    EXPECT_FALSE(ref.Alive());
    EXPECT_TRUE(e.GetLog().Contains("no pool spawned"));
}

// ---------------------------------------------------------------- AutoRotate

bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::fabs(glm::dot(a, b)) > 1 - 1e-5f;
}

glm::quat FromDegrees(glm::vec3 d) {
    return glm::quat(glm::radians(d));
}

TEST(AutoRotateSpin, TurnsItsAxisAndKeepsTheOtherAngles) {
    struct Case {
        game::RotateAxis axis;
        glm::vec3 start;      // the other two angles are kept
        glm::vec3 afterFive;  // 5 frames of 0.25 s at 24 degrees per second: 30 degrees
    };
    for (const auto& c : std::vector<Case>{{game::RotateAxis::X, {0, 20, 10}, {30, 20, 10}},
                                           {game::RotateAxis::Y, {15, 0, 10}, {15, 30, 10}},
                                           {game::RotateAxis::Z, {15, 20, 0}, {15, 20, 30}}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        engine::Engine e;
        GameObject* go = e.CreateGameObject("Fan");
        go->GetTransform().localRotation = FromDegrees(c.start);
        auto* r = go->AddComponent<game::AutoRotate>();
        r->axis = c.axis;
        r->speed = 24;
        e.StepFrames(5, kStep);
        EXPECT_TRUE(SameRotation(go->GetTransform().localRotation, FromDegrees(c.afterFive)));
    }
}

TEST(AutoRotateSpin, KeepsTurningSmoothlyPastAQuarterTurn) {
    engine::Engine e;
    GameObject* go = e.CreateGameObject("Wheel");
    auto* r = go->AddComponent<game::AutoRotate>();
    r->axis = game::RotateAxis::X;
    r->speed = 90;
    for (int frame = 1; frame <= 20; ++frame) {
        e.Step(kStep);
        const float angle = std::fmod(22.5f * static_cast<float>(frame), 360.0f);
        const glm::quat expected = glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0));
        EXPECT_TRUE(SameRotation(go->GetTransform().localRotation, expected)) << frame;
    }
}

TEST(AutoRotateSpin, FollowsARotationSetByOthers) {
    engine::Engine e;
    GameObject* go = e.CreateGameObject("Fan");
    auto* r = go->AddComponent<game::AutoRotate>();
    r->speed = 40;  // about Z
    e.StepFrames(2, kStep);
    go->GetTransform().localRotation = FromDegrees({0, 30, 0});
    e.Step(kStep);
    EXPECT_TRUE(SameRotation(go->GetTransform().localRotation, FromDegrees({0, 30, 30})));
}

// ---------------------------------------------------------------- PoolHelper

TEST(PoolHelperFront, SpawnPlacesTheInstanceAndDespawnFindsThePoolByName) {
    engine::Engine e;
    auto& pool = e.GetSystem<engine::PoolSystem>();
    engine::Template bullet{"Bullet", [](GameObject& go) { go.GetTransform().localPosition = {5, 5, 5}; }};
    GameObject* holder = e.CreateGameObject("Holder");
    holder->GetTransform().localPosition = {0, 10, 0};

    engine::Transform* atOrigin = game::PoolHelper::Spawn(bullet, holder);
    ASSERT_NE(atOrigin, nullptr);
    EXPECT_EQ(atOrigin->GetParent(), holder);
    EXPECT_EQ(atOrigin->GetPosition(), glm::vec3(0.0f));

    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    engine::Transform* placed = game::PoolHelper::Spawn(bullet, {1, 2, 3}, turn);
    EXPECT_EQ(placed->GetPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(SameRotation(placed->GetRotation(), turn));
    EXPECT_EQ(pool.CountSpawned("Bullet"), 2u);

    game::PoolHelper::Despawn(&placed->GetGameObject());  // "Bullet(Clone)" goes back to "Bullet"
    EXPECT_EQ(pool.CountDespawned("Bullet"), 1u);
    EXPECT_EQ(game::PoolHelper::PoolName(game::Pool::None, "Bullet(Clone)(Clone)"), "Bullet");
    EXPECT_EQ(game::PoolHelper::PoolName(game::Pool::None, "Plain"), "Plain");
}

}  // namespace
