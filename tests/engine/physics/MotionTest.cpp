#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace engine;
using phystest::kStep;

namespace {

class MotionTest : public ::testing::Test, public phystest::PhysicsTestScene {
protected:
    static glm::vec3 Pos(const Component* c) { return c->GetTransform().GetPosition(); }
    CharacterController* Walker(glm::vec3 at) {
        auto* go = Place("walker", at);
        Listen(go);
        auto* cc = go->AddComponent<CharacterController>();
        cc->radius = 0.4f;
        cc->height = 1.8f;
        cc->center = {0, 0.9f, 0};
        return cc;
    }
};

// ---------------------------------------------------------------- rigid bodies

struct LandingCase {
    const char* name;
    int shape;  // 0 sphere r 0.5, 1 box 1 x 0.6 x 1, 2 capsule r 0.3 h 1.6 (upright)
    float groundThickness;
    float startHeight;
    float startSpeed;  // downwards
    float restHeight;  // of the object's centre
};
void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.name;
}
class LandingTest : public MotionTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, FallsUnderGravityAndComesToRestOnTheGround) {
    const LandingCase& c = GetParam();
    Ground(c.groundThickness);
    auto* go = Place("body", {1, c.startHeight, 2});
    switch (c.shape) {
        case 0:
            go->AddComponent<SphereCollider>()->radius = 0.5f;
            break;
        case 1:
            go->AddComponent<BoxCollider>()->size = {1, 0.6f, 1};
            break;
        default: {
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->radius = 0.3f;
            capsule->height = 1.6f;
        }
    }
    auto* body = go->AddComponent<Rigidbody>();
    body->velocity = {0, -c.startSpeed, 0};

    FixedSteps(1);
    EXPECT_NEAR(body->velocity.y, -c.startSpeed - 9.81f * kStep, 1e-4f) << "gravity adds g dt each step";
    float lowest = Pos(body).y;
    for (int i = 0; i < 300; ++i) {
        FixedSteps(1);
        lowest = std::min(lowest, Pos(body).y);
    }
    EXPECT_NEAR(Pos(body).y, c.restHeight, 0.01f);
    EXPECT_GT(lowest, c.restHeight - 0.3f) << "never sank through";
    EXPECT_LT(std::abs(body->velocity.y), 0.2f) << "resting, not falling";
    EXPECT_NEAR(Pos(body).x, 1, 1e-4f);
    EXPECT_NEAR(Pos(body).z, 2, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, LandingTest,
    ::testing::Values(LandingCase{"sphere", 0, 1, 5, 0, 0.5f}, LandingCase{"box", 1, 1, 3, 0, 0.3f},
                      LandingCase{"capsule", 2, 1, 4, 0, 0.8f},
                      LandingCase{"sphere falling fast onto thin ground", 0, 0.05f, 20, 80, 0.5f},
                      LandingCase{"box falling fast onto thin ground", 1, 0.05f, 20, 80, 0.3f}));

TEST_F(MotionTest, WithoutGravityABodyKeepsItsVelocity) {
    auto* go = Place("drifter", {0, 5, 0});
    go->AddComponent<SphereCollider>();
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {2, 0, -1};
    FixedSteps(60);
    EXPECT_NEAR(glm::distance(Pos(body), glm::vec3(2, 5, -1)), 0, 1e-3f);
    EXPECT_EQ(body->velocity, glm::vec3(2, 0, -1));
}

TEST_F(MotionTest, AKinematicBodyIsMovedOnlyByTheGameAndHoldsUpDynamicOnes) {
    auto* platform = Place("platform", {0, 2, 0});
    platform->AddComponent<BoxCollider>()->size = {4, 0.5f, 4};
    auto* kinematic = platform->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    kinematic->velocity = {5, 0, 0};
    auto* ball = Place("ball", {0, 4, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* dynamic = ball->AddComponent<Rigidbody>();
    FixedSteps(120);
    EXPECT_EQ(Pos(kinematic), glm::vec3(0, 2, 0));
    EXPECT_NEAR(Pos(dynamic).y, 2.25f + 0.5f, 0.01f);
}

TEST_F(MotionTest, SolidCollidersOnIgnoredLayersAndTriggersDoNotHoldABodyUp) {
    Ground();
    World().IgnoreLayerCollision(0, 7);
    auto* trap = Box("trap", {0, 2, 0}, {4, 0.5f, 4}, true);
    auto* glass = Place("glass", {0, 1, 0}, 7);
    glass->AddComponent<BoxCollider>()->size = {4, 0.2f, 4};
    auto* ball = Place("ball", {0, 4, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = ball->AddComponent<Rigidbody>();
    FixedSteps(180);
    EXPECT_NEAR(Pos(body).y, 0.5f, 0.01f);
    (void)trap;
}

TEST_F(MotionTest, DisabledBodiesStayPut) {
    auto* go = Place("body", {0, 5, 0});
    go->AddComponent<SphereCollider>();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetEnabled(false);
    FixedSteps(30);
    EXPECT_EQ(Pos(body), glm::vec3(0, 5, 0));
}

// ---------------------------------------------------------------- character controller

TEST_F(MotionTest, MovesHappenOnTheNextFixedStep) {
    Ground();
    auto* cc = Walker({0, 0, 0});
    cc->Move({1, 0, 0});
    cc->Move({0, 0, 0.5f});
    EXPECT_EQ(Pos(cc), glm::vec3(0, 0, 0));
    FixedSteps(1);
    EXPECT_NEAR(glm::distance(Pos(cc), glm::vec3(1, 0, 0.5f)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(cc->velocity, glm::vec3(60, 0, 30)), 0, 1e-2f);
    FixedSteps(1);
    EXPECT_NEAR(glm::distance(Pos(cc), glm::vec3(1, 0, 0.5f)), 0, 1e-4f) << "a move is used once";
}

TEST_F(MotionTest, WalkingOnFlatGroundKeepsItGroundedAtGroundHeight) {
    Ground();
    auto* cc = Walker({0, 0, 0});
    int groundedSteps = 0;
    for (int i = 0; i < 120; ++i) {
        cc->Move(glm::vec3(3, -9.81f * 0.1f, 0) * kStep);
        FixedSteps(1);
        groundedSteps += cc->isGrounded;
    }
    EXPECT_EQ(groundedSteps, 120);
    EXPECT_NEAR(Pos(cc).x, 6, 1e-3f);
    EXPECT_NEAR(Pos(cc).y, 0, 1e-3f);
    // Standing still with no move at all is still standing on the ground.
    FixedSteps(3);
    EXPECT_TRUE(cc->isGrounded);
}

TEST_F(MotionTest, InTheAirItIsNotGroundedUntilItLands) {
    Ground();
    auto* cc = Walker({0, 3, 0});
    FixedSteps(1);
    EXPECT_FALSE(cc->isGrounded);
    float fall = 0;
    int steps = 0;
    while (!cc->isGrounded && steps < 300) {
        fall += 9.81f * kStep;
        cc->Move({0, -fall * kStep, 0});
        FixedSteps(1);
        ++steps;
    }
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_GE(Pos(cc).y, 0) << "never below the ground";
    EXPECT_LE(Pos(cc).y, cc->skinWidth) << "grounded once the ground is within the skin width";
    cc->Move({0, -fall * kStep, 0});
    FixedSteps(1);
    EXPECT_NEAR(Pos(cc).y, 0, 1e-3f);
    EXPECT_NEAR(steps * kStep, std::sqrt(2 * 3 / 9.81f), 0.05f);
}

TEST_F(MotionTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    Ground();
    Box("wall", {0, 1, 2}, {20, 2, 0.2f});  // its near face at z = 1.9
    auto* cc = Walker({0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        cc->Move(glm::vec3(2, -0.1f, 2) * kStep);
        FixedSteps(1);
    }
    EXPECT_NEAR(Pos(cc).z, 1.9f - 0.4f, 0.01f) << "held by the wall";
    EXPECT_NEAR(Pos(cc).x, 2, 0.02f) << "kept its motion along the wall";
    EXPECT_NEAR(Pos(cc).y, 0, 1e-3f);
    EXPECT_TRUE(cc->isGrounded);
}

TEST_F(MotionTest, OneLongMoveStillStopsAtAThinWall) {
    Ground();
    Box("wall", {0, 1, 2}, {20, 2, 0.05f});
    auto* cc = Walker({0, 0, 0});
    cc->Move({0, 0, 10});
    FixedSteps(1);
    EXPECT_LT(Pos(cc).z, 2.0f - 0.4f + 0.01f);
}

TEST_F(MotionTest, WalksThroughTriggersAndIgnoredLayersButTheTriggerHearsIt) {
    Ground();
    Box("gate", {0, 1, 2}, {4, 2, 0.5f}, true);
    World().IgnoreLayerCollision(0, 6);
    auto* ghost = Place("ghost wall", {0, 1, 4}, 6);
    ghost->AddComponent<BoxCollider>()->size = {4, 2, 0.5f};
    auto* cc = Walker({0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        cc->Move(glm::vec3(0, 0, 6) * kStep);
        FixedSteps(1);
        Frame();
    }
    EXPECT_NEAR(Pos(cc).z, 6, 1e-3f);
    std::vector<std::string> heard = Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "gate enter walker"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "gate exit walker"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "walker enter gate"), 1);
}

TEST_F(MotionTest, ADisabledControllerDropsItsPendingMove) {
    Ground();
    auto* cc = Walker({0, 0, 0});
    cc->Move({3, 0, 0});
    cc->SetEnabled(false);
    cc->SetEnabled(true);
    FixedSteps(1);
    EXPECT_EQ(Pos(cc), glm::vec3(0, 0, 0));
}

}  // namespace
