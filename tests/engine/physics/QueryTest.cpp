#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace engine;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class QueryTest : public ::testing::Test, public phystest::PhysicsTestScene {
protected:
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->GetGameObject().GetName());
        return out;
    }
};

TEST_F(QueryTest, OverlapSphereFindsEachKindOfShapeItReachesAndNothingBeyond) {
    Sphere("sphere", {2, 0, 0}, 0.5f);         // surface at 1.5
    Box("box", {0, 0, 2.4f}, {1, 1, 1});       // face at 1.9
    Capsule("capsule", {-2, 0, 0}, 0.3f, 4);   // side at -1.7
    Sphere("far sphere", {2.6f, 0, 0}, 0.5f);  // surface at 2.1
    Box("far box", {0, 0, -3}, {1, 1, 1});     // face at -2.5
    EXPECT_THAT(Names(World().OverlapSphere({0, 0, 0}, 2.0f)),
                UnorderedElementsAre("sphere", "box", "capsule"));
}

TEST_F(QueryTest, OverlapQueriesSkipDisabledCollidersOtherLayersAndOnRequestTriggers) {
    Sphere("plain", {0, 0, 0}, 0.5f);
    Sphere("trigger", {0.5f, 0, 0}, 0.5f, true);
    Sphere("off", {-0.5f, 0, 0}, 0.5f)->SetEnabled(false);
    Sphere("layer 4", {0, 0.5f, 0}, 0.5f, false, 4);
    EXPECT_THAT(Names(World().OverlapSphere({0, 0, 0}, 1)),
                UnorderedElementsAre("plain", "trigger", "layer 4"));
    EXPECT_THAT(Names(World().OverlapSphere({0, 0, 0}, 1, kAllLayers, QueryTriggers::Ignore)),
                UnorderedElementsAre("plain", "layer 4"));
    EXPECT_THAT(Names(World().OverlapSphere({0, 0, 0}, 1, 1u << 4)), UnorderedElementsAre("layer 4"));
    EXPECT_THAT(Names(World().OverlapSphere({0, 0, 0}, 1, 0)), IsEmpty());
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheyStandNowNotWhereTheLastFrameLeftThem) {
    auto* s = Sphere("mover", {0, 0, 0}, 0.5f);
    Frame();
    s->GetTransform().SetPosition({10, 0, 0});
    EXPECT_THAT(Names(World().OverlapSphere({10, 0, 0}, 0.1f)), UnorderedElementsAre("mover"));
    EXPECT_THAT(World().OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
}

TEST_F(QueryTest, OverlapBoxTurnsWithItsRotation) {
    Sphere("corner", {1.2f, 0, 0}, 0.1f);
    glm::vec3 half(0.5f, 0.5f, 0.5f);
    EXPECT_THAT(World().OverlapBox({0, 0, 0}, half, glm::quat(1, 0, 0, 0)), IsEmpty());
    // Turned 45 degrees about y, the box's corner reaches out to 0.707 ... still short of 1.1.
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    EXPECT_THAT(World().OverlapBox({0, 0, 0}, half, turned), IsEmpty());
    EXPECT_THAT(Names(World().OverlapBox({0, 0, 0}, {0.8f, 0.5f, 0.8f}, turned)),
                UnorderedElementsAre("corner"))
        << "its corner now reaches 1.13";
    EXPECT_THAT(World().OverlapBox({0, 0, 0}, {0.8f, 0.5f, 0.8f}, glm::quat(1, 0, 0, 0)), IsEmpty());
}

TEST_F(QueryTest, OverlapCapsuleCoversTheSegmentBetweenItsPoints) {
    Sphere("mid", {0, 0, 5}, 0.2f);
    Sphere("past", {0, 0, 11}, 0.2f);
    EXPECT_THAT(Names(World().OverlapCapsule({0, 0, 0}, {0, 0, 10}, 0.5f)), UnorderedElementsAre("mid"));
}

// ---------------------------------------------------------------- ray casts

struct RayCase {
    const char* name;
    std::function<void(phystest::PhysicsTestScene&)> place;
    glm::vec3 origin, direction;
    float maxDistance;
    bool hits;
    float distance = 0;
    glm::vec3 normal{0.0f};
};
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}
class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, HitsTheNearestSurfaceWithItsNormal) {
    const RayCase& c = GetParam();
    c.place(*this);
    RaycastHit hit;
    ASSERT_EQ(World().Raycast(c.origin, c.direction, c.maxDistance, hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "target");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastTest,
    ::testing::Values(
        RayCase{"sphere",
                [](auto& s) {
                    s.Sphere("target", {0, 0, 5}, 1);
                },
                {0, 0, 0},
                {0, 0, 1},
                100,
                true,
                4,
                {0, 0, -1}},
        RayCase{"sphere with an unnormalised direction",
                [](auto& s) {
                    s.Sphere("target", {0, 0, 5}, 1);
                },
                {0, 0, 0},
                {0, 0, 3},
                100,
                true,
                4,
                {0, 0, -1}},
        RayCase{"sphere beyond the reach",
                [](auto& s) {
                    s.Sphere("target", {0, 0, 5}, 1);
                },
                {0, 0, 0},
                {0, 0, 1},
                3.9f,
                false,
                0,
                {}},
        RayCase{"ray starting inside",
                [](auto& s) {
                    s.Sphere("target", {0, 0, 0}, 1);
                },
                {0, 0, 0},
                {0, 0, 1},
                100,
                false,
                0,
                {}},
        RayCase{"box from above",
                [](auto& s) {
                    s.Box("target", {0, 0, 0}, {4, 2, 4});
                },
                {1, 10, 1},
                {0, -1, 0},
                100,
                true,
                9,
                {0, 1, 0}},
        RayCase{"turned box",
                [](auto& s) {
                    s.Box("target", {0, 0, 0}, {2, 2, 2})->GetTransform().SetEulerAngles({0, 45, 0});
                },
                {-5, 0, 0.2f},
                {1, 0, 0},
                100,
                true,
                5 - std::sqrt(2.0f) + 0.2f,
                glm::normalize(glm::vec3(-1, 0, 1))},
        RayCase{"capsule side",
                [](auto& s) {
                    s.Capsule("target", {0, 0, 0}, 0.5f, 3);
                },
                {-5, 0.5f, 0},
                {1, 0, 0},
                100,
                true,
                4.5f,
                {-1, 0, 0}},
        RayCase{"capsule cap",
                [](auto& s) {
                    s.Capsule("target", {0, 0, 0}, 0.5f, 3);
                },
                {0, 10, 0},
                {0, -1, 0},
                100,
                true,
                8.5f,
                {0, 1, 0}},
        RayCase{"miss beside",
                [](auto& s) {
                    s.Capsule("target", {0, 0, 0}, 0.5f, 3);
                },
                {-5, 0, 0.6f},
                {1, 0, 0},
                100,
                false,
                0,
                {}},
        RayCase{"nearest of two",
                [](auto& s) {
                    s.Sphere("behind", {0, 0, 8}, 1);
                    s.Box("target", {0, 0, 4}, {1, 1, 1});
                },
                {0, 0, 0},
                {0, 0, 1},
                100,
                true,
                3.5f,
                {0, 0, -1}}));

TEST_F(QueryTest, RaycastHonoursTheLayerMaskAndTriggerChoice) {
    Sphere("trigger", {0, 0, 3}, 0.5f, true);
    Sphere("layer 6", {0, 0, 6}, 0.5f, false, 6);
    Sphere("plain", {0, 0, 9}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "trigger");
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, kAllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "layer 6");
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, ~(1u << 6), QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "plain");
    EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 0}, 100, hit)) << "no direction, no ray";
}

}  // namespace
