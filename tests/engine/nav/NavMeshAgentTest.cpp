#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "NavTestScene.h"

namespace {

using navtest::NavTestScene;

class NavMeshAgentTest : public ::testing::Test, public NavTestScene {};

// ---------------------------------------------------------------- walking on open ground

TEST_F(NavMeshAgentTest, WalksToItsDestinationAtItsSpeedAndStopsOnIt) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->speed = 4.0f;
    ASSERT_TRUE(a->SetDestination({0, 0, 10}));
    EXPECT_FALSE(a->PathPending());
    EXPECT_TRUE(a->HasPath());
    EXPECT_NEAR(a->RemainingDistance(), 20.0f, 1e-3f);
    EXPECT_TRUE(a->IsOnNavMesh());

    float fastest = 0;
    int frames = StepUntil([&] { return Arrived(a); }, 900,
                           [&] { fastest = std::max(fastest, glm::length(a->Velocity())); });
    ASSERT_GT(frames, 0) << "never arrived";
    EXPECT_LE(fastest, 4.0f + 1e-3f);
    EXPECT_GT(fastest, 3.9f) << "reaches its top speed on a long straight";
    EXPECT_LT(frames * navtest::kFrame, 20.0f / 4.0f + 1.5f);
    EXPECT_NEAR(glm::distance(Pos(a), glm::vec3(0, 0, 10)), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a->RemainingDistance(), 0.0f);
    EXPECT_NEAR(Pos(a).y, 0.0f, 1e-5f) << "stands on the ground, not on the mesh's voxel height";
    EXPECT_GT(a->GetTransform().Forward().z, 0.99f) << "turned to face where it walked";

    e.StepFrames(30);
    EXPECT_LT(glm::length(a->Velocity()), 1e-3f);
    EXPECT_NEAR(glm::distance(Pos(a), glm::vec3(0, 0, 10)), 0.0f, 1e-3f) << "stays put once there";
}

TEST_F(NavMeshAgentTest, AccelerationLimitsHowFastItGetsGoing) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->acceleration = 2.0f;
    a->SetDestination({0, 0, 10});
    e.StepFrames(30);  // 0.5 s
    EXPECT_NEAR(glm::length(a->Velocity()), 1.0f, 0.05f);
    EXPECT_GT(glm::length(a->DesiredVelocity()), 3.4f) << "wants its top speed from the start";
}

struct StopCase {
    float stoppingDistance;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << "stop at " << c.stoppingDistance;
}
class NavMeshStopTest : public NavMeshAgentTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(NavMeshStopTest, BrakesToAHaltAtTheStoppingDistance) {
    const float sd = GetParam().stoppingDistance;
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->stoppingDistance = sd;
    a->SetDestination({0, 0, 10});
    ASSERT_GT(StepUntil([&] { return Arrived(a); }, 900), 0);
    e.StepFrames(60);
    float d = glm::distance(Pos(a), glm::vec3(0, 0, 10));
    EXPECT_LE(d, sd + 1e-3f);
    EXPECT_GE(d, sd - 0.1f) << "stops at the distance, not well short of it";
    EXPECT_LT(glm::length(a->Velocity()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Distances, NavMeshStopTest,
                         ::testing::Values(StopCase{0.0f}, StopCase{0.1f}, StopCase{1.0f}, StopCase{2.5f}));

TEST_F(NavMeshAgentTest, StoppedAgentHoldsStillAndKeepsItsPath) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->SetDestination({0, 0, 10});
    e.StepFrames(60);
    a->Stop();
    e.StepFrames(60);
    glm::vec3 held = Pos(a);
    float left = a->RemainingDistance();
    e.StepFrames(30);
    EXPECT_EQ(Pos(a), held);
    EXPECT_FLOAT_EQ(a->RemainingDistance(), left);
    EXPECT_TRUE(a->HasPath());
    a->Resume();
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 900), 0);
}

TEST_F(NavMeshAgentTest, ResetPathDropsTheDestination) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->SetDestination({0, 0, 10});
    e.StepFrames(30);
    a->ResetPath();
    EXPECT_FALSE(a->HasPath());
    EXPECT_FLOAT_EQ(a->RemainingDistance(), 0.0f);
    e.StepFrames(60);
    glm::vec3 p = Pos(a);
    e.StepFrames(30);
    EXPECT_EQ(Pos(a), p);
}

TEST_F(NavMeshAgentTest, PausedGameFreezesAgents) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->SetDestination({0, 0, 10});
    e.StepFrames(20);
    e.SetTimeScale(0);
    glm::vec3 p = Pos(a);
    e.StepFrames(60);
    EXPECT_EQ(Pos(a), p);
    e.SetTimeScale(1);
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 900), 0);
}

// ---------------------------------------------------------------- obstacles

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleToAPointBehindIt) {
    AddGround();
    AddBox({0, 0.5f, 0}, {4, 1, 4});
    auto* a = AddAgent({0, 0, -8});
    ASSERT_TRUE(a->SetDestination({0, 0, 8}));
    EXPECT_GT(a->RemainingDistance(), 16.5f) << "the planned path goes round the box";

    float walked = 0, closest = 1e9f;
    glm::vec3 last = Pos(a);
    int frames = StepUntil([&] { return Arrived(a); }, 1200,
                           [&] {
                               glm::vec3 p = Pos(a);
                               walked += glm::distance(p, last);
                               last = p;
                               closest = std::min(closest, OutsideFootprint(p, {2, 2}));
                           });
    ASSERT_GT(frames, 0);
    EXPECT_GT(walked, 16.5f);
    EXPECT_GT(closest, 0.4f) << "kept about its radius clear of the box";
    EXPECT_NEAR(glm::distance(Pos(a), glm::vec3(0, 0, 8)), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, RotatedObstacleBlocksItsRotatedFootprint) {
    AddGround();
    auto* box = AddBox({0, 0.5f, 0}, {12, 1, 1});
    box->GetTransform().SetEulerAngles({0, 90, 0});  // now a wall along Z
    auto* a = AddAgent({-4, 0, 0});
    a->SetDestination({4, 0, 0});
    float closest = 1e9f;
    ASSERT_GT(StepUntil([&] { return Arrived(a); }, 1500,
                        [&] {
                            closest = std::min(closest, OutsideFootprint(Pos(a), {0.5f, 6}));
                        }),
              0);
    EXPECT_GT(closest, 0.4f) << "went round the end of the wall";
}

TEST_F(NavMeshAgentTest, ObstacleAddedLaterRebuildsTheMeshAndIsWalkedAround) {
    AddGround();
    auto* a = AddAgent({0, 0, -8});
    ASSERT_TRUE(a->SetDestination({0, 0, 8}));
    EXPECT_NEAR(a->RemainingDistance(), 16.0f, 1e-3f);
    int builds = World().BuildCount();

    AddBox({0, 0.5f, 0}, {4, 1, 4});
    e.Step(navtest::kFrame);
    EXPECT_EQ(World().BuildCount(), builds + 1);
    EXPECT_GT(a->RemainingDistance(), 16.0f) << "the path was planned again round the new box";
    float closest = 1e9f;
    ASSERT_GT(StepUntil([&] { return Arrived(a); }, 1200,
                        [&] {
                            closest = std::min(closest, OutsideFootprint(Pos(a), {2, 2}));
                        }),
              0);
    EXPECT_GT(closest, 0.4f);
}

TEST_F(NavMeshAgentTest, DestinationInsideAnObstacleEndsAtItsEdge) {
    AddGround();
    AddBox({0, 0.5f, 0}, {4, 1, 4});
    auto* a = AddAgent({0, 0, -8});
    ASSERT_TRUE(a->SetDestination({0.3f, 0, -1}));
    ASSERT_GT(StepUntil([&] { return Arrived(a); }, 900), 0);
    glm::vec3 p = Pos(a);
    EXPECT_GT(OutsideFootprint(p, {2, 2}), 0.4f);
    EXPECT_LT(p.z, -2.0f) << "ends on the edge nearest to the point";
    EXPECT_NEAR(p.x, 0.3f, 0.05f);
}

// ---------------------------------------------------------------- crowd

TEST_F(NavMeshAgentTest, AgentsCrossingHeadOnDoNotWalkThroughEachOther) {
    AddGround();
    auto* a = AddAgent({-6, 0, 0}, "a");
    auto* b = AddAgent({6, 0, 0}, "b");
    a->SetDestination({6, 0, 0});
    b->SetDestination({-6, 0, 0});
    float closest = 1e9f;
    int frames = StepUntil([&] { return Arrived(a) && Arrived(b); }, 1500,
                           [&] { closest = std::min(closest, glm::distance(Pos(a), Pos(b))); });
    ASSERT_GT(frames, 0);
    EXPECT_GE(closest, 0.9f * (a->radius + b->radius));
    EXPECT_NEAR(glm::distance(Pos(a), glm::vec3(6, 0, 0)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(Pos(b), glm::vec3(-6, 0, 0)), 0, 0.05f);
}

TEST_F(NavMeshAgentTest, WalkerPushesPastAStandingAgent) {
    AddGround();
    auto* walker = AddAgent({0, 0, -6}, "walker");
    ASSERT_TRUE(walker->IsOnNavMesh());
    // Comes after the mesh was built and is never asked anything, yet takes its place in the crowd.
    auto* stander = AddAgent({0, 0, 0}, "stander");
    walker->SetDestination({0, 0, 6});
    float closest = 1e9f;
    ASSERT_GT(StepUntil([&] { return Arrived(walker); }, 1500,
                        [&] { closest = std::min(closest, glm::distance(Pos(stander), Pos(walker))); }),
              0);
    EXPECT_GE(closest, 0.8f * (stander->radius + walker->radius));
}

TEST_F(NavMeshAgentTest, ManyAgentsOutgrowTheFirstCrowd) {
    AddGround({0, 0, 0}, {60, 60});
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i)
        agents.push_back(AddAgent({-25.0f + (i % 10) * 5.0f, 0, -25.0f + (i / 10) * 5.0f}));
    for (auto* a : agents) {
        ASSERT_TRUE(a->IsOnNavMesh());
        a->SetDestination(Pos(a) + glm::vec3(0, 0, 2));
    }
    e.StepFrames(120);
    for (auto* a : agents) EXPECT_TRUE(Arrived(a)) << a->GetGameObject().GetName();
}

// ---------------------------------------------------------------- sleeping agents

TEST_F(NavMeshAgentTest, AWalkerSentIntoASleepingGroupStopsAtItsEdgeAndLeavesItWhereItWas) {
    AddGround();
    std::vector<engine::NavMeshAgent*> group;
    for (int i = 0; i < 9; ++i) {
        group.push_back(AddAgent({static_cast<float>(i % 3) - 1.0f, 0, static_cast<float>(i / 3) - 1.0f}));
        group.back()->radius = 0.45f;
        group.back()->SetAsleep(true);
    }
    auto* walker = AddAgent({0, 0, -10}, "walker");
    walker->SetDestination({0, 0, 0});
    std::vector<glm::vec3> spots;
    for (auto* a : group) spots.push_back(Pos(a));
    float closest = 1e9f;
    StepUntil([] { return false; }, 600,
              [&] {
                  for (auto* a : group) closest = std::min(closest, glm::distance(Pos(a), Pos(walker)));
              });
    EXPECT_GE(closest, 0.8f * (walker->radius + 0.45f)) << "walked into the group";
    EXPECT_LT(glm::distance(Pos(walker), glm::vec3(0, 0, -1)), 2.0f) << "came up to the group";
    for (size_t i = 0; i < group.size(); ++i)
        EXPECT_EQ(Pos(group[i]), spots[i]) << "sleeper " << i << " moved";
}

TEST_F(NavMeshAgentTest, AWalkerGoesAroundASleeperStandingInItsWay) {
    AddGround();
    auto* sleeper = AddAgent({0, 0, 0}, "sleeper");
    sleeper->SetAsleep(true);
    auto* walker = AddAgent({0, 0, -6}, "walker");
    walker->SetDestination({0, 0, 6});
    float closest = 1e9f;
    ASSERT_GT(StepUntil([&] { return Arrived(walker); }, 1500,
                        [&] { closest = std::min(closest, glm::distance(Pos(sleeper), Pos(walker))); }),
              0);
    EXPECT_GE(closest, 0.8f * (sleeper->radius + walker->radius));
    EXPECT_EQ(Pos(sleeper), glm::vec3(0, 0, 0));
}

struct SleepCase {
    const char* name;
    std::function<void(NavTestScene&, engine::NavMeshAgent*)> meanwhile;
};
void PrintTo(const SleepCase& c, std::ostream* os) {
    *os << c.name;
}
class NavMeshSleepTest : public NavMeshAgentTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(NavMeshSleepTest, ASleeperKeepsSleepingThroughChangesAndWalksItsDestinationOnceWoken) {
    AddGround();
    auto* a = AddAgent({0, 0, -5});
    a->SetAsleep(true);
    a->SetDestination({0, 0, 5});
    e.StepFrames(10);
    GetParam().meanwhile(*this, a);
    e.StepFrames(2);
    const glm::vec3 held = Pos(a);
    e.StepFrames(60);
    EXPECT_TRUE(a->IsAsleep());
    EXPECT_EQ(Pos(a), held) << "walked while asleep";
    EXPECT_EQ(a->Velocity(), glm::vec3(0));
    a->SetAsleep(false);
    a->SetDestination({0, 0, 5});
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 900), 0);
    EXPECT_NEAR(glm::distance(Pos(a), glm::vec3(0, 0, 5)), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NavMeshSleepTest,
    ::testing::Values(SleepCase{"nothing", [](NavTestScene&, engine::NavMeshAgent*) {}},
                      SleepCase{"turned off and on",
                                [](NavTestScene&, engine::NavMeshAgent* a) {
                                    a->SetEnabled(false);
                                    a->SetEnabled(true);
                                }},
                      SleepCase{"moved by hand",
                                [](NavTestScene&, engine::NavMeshAgent* a) {
                                    a->GetTransform().SetPosition({2, 0, -5});
                                }},
                      SleepCase{"the mesh rebuilt",
                                [](NavTestScene& s, engine::NavMeshAgent*) {
                                    s.AddBox({15, 0.5f, 15}, {1, 1, 1});
                                }},
                      SleepCase{"the crowd outgrown", [](NavTestScene& s, engine::NavMeshAgent*) {
                                    for (int i = 0; i < 80; ++i)
                                        s.AddAgent({-18.0f + (i % 10) * 4.0f, 0, 8.0f + (i / 10) * 1.2f});
                                }}));

// ---------------------------------------------------------------- being moved by others

TEST_F(NavMeshAgentTest, ReEnabledAgentStartsFromWhereItsObjectWasMoved) {
    AddGround();
    auto* a = AddAgent({0, 0, -5});
    e.StepFrames(2);
    a->SetEnabled(false);
    for (int i = 1; i <= 30; ++i) {  // as a tween would, frame by frame
        a->GetTransform().SetPosition(glm::vec3(5, 0, -5) + glm::vec3(0, 0, 10) * (i / 30.0f));
        e.Step(navtest::kFrame);
    }
    a->SetEnabled(true);
    ASSERT_TRUE(a->SetDestination({5, 0, 9}));
    EXPECT_NEAR(a->RemainingDistance(), 4.0f, 1e-3f);
    e.Step(navtest::kFrame);
    EXPECT_LT(glm::distance(Pos(a), glm::vec3(5, 0, 5)), 0.1f);
    bool nearOld = false;
    ASSERT_GT(StepUntil([&] { return Arrived(a); }, 600,
                        [&] { nearOld |= glm::distance(Pos(a), glm::vec3(0, 0, -5)) < 3; }),
              0);
    EXPECT_FALSE(nearOld);
}

TEST_F(NavMeshAgentTest, ObjectMovedWhileWalkingCarriesOnFromTheNewSpot) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->SetDestination({0, 0, 10});
    e.StepFrames(30);
    a->GetTransform().SetPosition({8, 0, 0});
    e.Step(navtest::kFrame);
    EXPECT_LT(glm::distance(Pos(a), glm::vec3(8, 0, 0)), 0.1f);
    EXPECT_TRUE(a->HasPath());
    EXPECT_NEAR(a->RemainingDistance(), glm::distance(glm::vec3(8, 0, 0), glm::vec3(0, 0, 10)), 0.2f);
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 900), 0);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndKeepsTheDestination) {
    AddGround();
    auto* a = AddAgent({0, 0, -10});
    a->SetDestination({0, 0, 10});
    e.StepFrames(10);
    ASSERT_TRUE(a->Warp({-3, 0, 6}));
    EXPECT_EQ(Pos(a), glm::vec3(-3, 0, 6));
    EXPECT_NEAR(a->RemainingDistance(), 5.0f, 1e-3f);
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 600), 0);
}

TEST_F(NavMeshAgentTest, SpawnedInsideAnObstacleIsPutOnTheNearestWalkableSpot) {
    AddGround();
    AddBox({0, 0.5f, 0}, {2, 1, 2});
    auto* a = AddAgent({0.8f, 0, 0});
    ASSERT_TRUE(a->IsOnNavMesh());
    EXPECT_GT(Pos(a).x, 1.0f);
}

// ---------------------------------------------------------------- without a mesh, and bad input

TEST_F(NavMeshAgentTest, WithoutGroundAnAgentWaitsUntilThereIsSome) {
    auto* a = AddAgent({0, 0, -5});
    EXPECT_FALSE(a->SetDestination({0, 0, 5}));
    EXPECT_FALSE(a->IsOnNavMesh());
    EXPECT_TRUE(a->PathPending());
    e.StepFrames(10);
    EXPECT_EQ(Pos(a), glm::vec3(0, 0, -5));
    EXPECT_TRUE(e.GetLog().Contains("not on a navigation mesh"));

    AddGround();
    e.Step(navtest::kFrame);
    EXPECT_FALSE(a->PathPending());
    EXPECT_TRUE(a->IsOnNavMesh());
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 600), 0);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationNeverCountsAsArrived) {
    AddGround();
    auto* a = AddAgent({0, 0, 0});
    EXPECT_FALSE(a->SetDestination({0, 0, 500}));
    EXPECT_FALSE(a->HasPath());
    EXPECT_TRUE(std::isinf(a->RemainingDistance()));
    EXPECT_FALSE(a->SetDestination({NAN, 0, 0}));
    e.StepFrames(10);
    EXPECT_EQ(Pos(a), glm::vec3(0, 0, 0));
}

TEST_F(NavMeshAgentTest, SeparateGroundOutOfReachWalksToTheClosestReachablePoint) {
    AddGround({0, 0, 0}, {10, 10});
    AddGround({0, 0, 20}, {10, 10});
    auto* a = AddAgent({0, 0, 0});
    EXPECT_TRUE(a->SetDestination({0, 0, 20}));
    ASSERT_GT(StepUntil([&] { return Arrived(a); }, 600), 0);
    EXPECT_GT(Pos(a).z, 4.0f);
    EXPECT_LT(Pos(a).z, 5.0f);
}

TEST_F(NavMeshAgentTest, DisabledAgentRefusesDestinationsAndLosesItsPath) {
    AddGround();
    auto* a = AddAgent({0, 0, 0});
    a->SetDestination({0, 0, 5});
    a->SetEnabled(false);
    EXPECT_FALSE(a->HasPath());
    EXPECT_FALSE(a->SetDestination({0, 0, 8}));
    EXPECT_FALSE(a->IsOnNavMesh());
    e.StepFrames(30);
    EXPECT_EQ(Pos(a), glm::vec3(0, 0, 0));
}

TEST_F(NavMeshAgentTest, DestroyingAnAgentMidWalkLeavesTheOthersWalking) {
    AddGround();
    auto* a = AddAgent({-2, 0, -8}, "a");
    auto* b = AddAgent({2, 0, -8}, "b");
    a->SetDestination({-2, 0, 8});
    b->SetDestination({2, 0, 8});
    e.StepFrames(30);
    e.Destroy(&a->GetGameObject());
    EXPECT_GT(StepUntil([&] { return Arrived(b); }, 900), 0);
}

TEST_F(NavMeshAgentTest, SceneChangeBuildsTheNextScenesMesh) {
    AddGround();
    auto* a = AddAgent({0, 0, 0});
    ASSERT_TRUE(a->IsOnNavMesh());
    e.RegisterScene(1, "Next", [](engine::Engine& eng) {
        auto* g = eng.CreateGameObject("ground");
        g->GetTransform().SetPosition({100, 0, 0});
        g->AddComponent<engine::NavMeshSurface>()->size = {10, 10};
        auto* go = eng.CreateGameObject("walker");
        go->GetTransform().SetPosition({100, 0, -3});
        go->AddComponent<engine::NavMeshAgent>();
    });
    e.SetSceneLoadFrames(1);
    e.LoadScene(1);
    e.StepFrames(3);
    auto* walker = e.FindObjectOfType<engine::NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(walker->SetDestination({100, 0, 3}));
    EXPECT_GT(StepUntil([&] { return Arrived(walker); }, 600), 0);
}

TEST_F(NavMeshAgentTest, ASceneComingInStartsItsMeshOnAWorkerAndItsAgentsWalkOnIt) {
    e.RegisterScene(1, "Next", [](engine::Engine& eng) {
        eng.CreateGameObject("ground")->AddComponent<engine::NavMeshSurface>()->size = {10, 10};
        auto* go = eng.CreateGameObject("walker");
        go->GetTransform().SetPosition({0, 0, -3});
        go->AddComponent<engine::NavMeshAgent>();
    });
    e.SetSceneLoadFrames(1);
    e.LoadScene(1);
    StepUntil([&] { return e.FindObjectOfType<engine::NavMeshAgent>() != nullptr; }, 10);
    auto* walker = e.FindObjectOfType<engine::NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(walker->SetDestination({0, 0, 3})) << "the first use takes the worker's mesh";
    EXPECT_EQ(World().BuildCount(), 1) << "built once, not again on the main thread";
    EXPECT_GT(StepUntil([&] { return Arrived(walker); }, 600), 0);
}

TEST_F(NavMeshAgentTest, ABuildOverTakenByAChangeIsDroppedForOneOfWhatIsThere) {
    AddGround({0, 0, 0}, {10, 10});
    World().BuildSoon();
    AddGround({30, 0, 0}, {10, 10});  // while the worker builds the first ground alone
    glm::vec3 hit;
    EXPECT_TRUE(World().SamplePosition({30, 0, 0}, 0.5f, hit)) << "the mesh holds the later ground";
    EXPECT_EQ(World().BuildCount(), 1);
}

TEST_F(NavMeshAgentTest, AgentsThatDoNotWaitForTheWorkerStandUntilItsMeshIsThere) {
    World().waitForWorkerBuild = false;
    AddGround();
    auto* a = AddAgent({0, 0, -5});
    World().BuildSoon();
    // Asked for while the worker may still be building: the destination waits and is walked.
    a->SetDestination({0, 0, 5});
    // Frames that do not wait for the worker cost next to nothing, so how many pass before its mesh
    // is in depends on its speed alone (a Release build runs a hundred thousand of them first):
    // the wait is bounded in time, not in frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (World().BuildCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        e.Step(navtest::kFrame);
        if (World().BuildCount() == 0) {
            ASSERT_EQ(Pos(a), glm::vec3(0, 0, -5)) << "walked before there was a mesh";
        }
    }
    ASSERT_EQ(World().BuildCount(), 1) << "the worker's mesh never came in";
    EXPECT_FALSE(a->PathPending()) << "planned on the frame the mesh came in";
    EXPECT_TRUE(a->HasPath());
    EXPECT_GT(StepUntil([&] { return Arrived(a); }, 600), 0);
    EXPECT_NEAR(glm::distance(Pos(a), glm::vec3(0, 0, 5)), 0.0f, 1e-3f);
    EXPECT_EQ(World().BuildCount(), 1);
    EXPECT_FALSE(e.GetLog().Contains("is not on a navigation mesh")) << "a build on the way is no failure";
}

TEST_F(NavMeshAgentTest, SamplePositionFindsTheMeshNearAPoint) {
    AddGround();
    AddBox({0, 0.5f, 0}, {2, 1, 2});
    glm::vec3 hit;
    ASSERT_TRUE(World().SamplePosition({5, 0, 5}, 1.0f, hit));
    EXPECT_NEAR(glm::distance(hit, glm::vec3(5, 0, 5)), 0.0f, 1e-3f);
    ASSERT_TRUE(World().SamplePosition({0, 0, 0}, 3.0f, hit)) << "the box centre is close to its edge";
    EXPECT_GT(std::max(std::abs(hit.x), std::abs(hit.z)), 1.0f);
    EXPECT_FALSE(World().SamplePosition({0, 0, 0}, 0.5f, hit));
    EXPECT_FALSE(World().SamplePosition({0, 0, 200}, 5.0f, hit));
}

}  // namespace
