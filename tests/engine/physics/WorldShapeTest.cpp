#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/WorldShape.h"

using namespace engine;

namespace {

// Contacts between two shapes: whether they touch, and how far and which way to push the first
// out of the second.
struct ContactCase {
    const char* name;
    WorldShape first, second;
    bool touches;
    float depth = 0;
    glm::vec3 normal{0.0f};
};
void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}
class ContactTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactTest, ReportsOverlapDepthAndPushDirection) {
    const ContactCase& c = GetParam();
    Contact contact;
    ASSERT_EQ(c.first.FindContact(c.second, contact), c.touches);
    Contact reverse;
    EXPECT_EQ(c.second.FindContact(c.first, reverse), c.touches) << "overlap is symmetric";
    if (!c.touches) return;
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f);
    EXPECT_NEAR(glm::distance(contact.normal, c.normal), 0, 1e-4f);
    EXPECT_NEAR(reverse.depth, c.depth, 1e-4f);
    // Pushed by the contact, the first shape no longer sinks into the second.
    WorldShape moved = c.first;
    moved.Translate(contact.normal * (contact.depth + 1e-3f));
    Contact after;
    EXPECT_FALSE(moved.FindContact(c.second, after)) << "depth left " << after.depth;
}

const glm::mat3 kIdentity(1.0f);
const glm::mat3 kTurned = glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactTest,
    ::testing::Values(ContactCase{"spheres apart", WorldShape::Sphere({0, 0, 0}, 1),
                                  WorldShape::Sphere({2.5f, 0, 0}, 1), false},
                      ContactCase{"spheres overlapping",
                                  WorldShape::Sphere({0, 0, 0}, 1),
                                  WorldShape::Sphere({1.5f, 0, 0}, 1),
                                  true,
                                  0.5f,
                                  {-1, 0, 0}},
                      ContactCase{"capsules crossing",
                                  WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                                  WorldShape::Capsule({-2, 0, 0.8f}, {2, 0, 0.8f}, 0.5f),
                                  true,
                                  0.2f,
                                  {0, 0, -1}},
                      ContactCase{"parallel capsules apart", WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                                  WorldShape::Capsule({1.1f, -1, 0}, {1.1f, 1, 0}, 0.5f), false},
                      ContactCase{"sphere resting into a box top",
                                  WorldShape::Sphere({3, 0.4f, 0}, 0.5f),
                                  WorldShape::Box({0, -0.5f, 0}, kIdentity, {10, 0.5f, 10}),
                                  true,
                                  0.1f,
                                  {0, 1, 0}},
                      ContactCase{"sphere centre inside a box",
                                  WorldShape::Sphere({0, 0.8f, 0}, 0.5f),
                                  WorldShape::Box({0, 0, 0}, kIdentity, {2, 1, 2}),
                                  true,
                                  0.7f,
                                  {0, 1, 0}},
                      ContactCase{"sphere off a turned box's corner",
                                  WorldShape::Sphere({1.2f, 0, 0}, 0.1f),
                                  WorldShape::Box({0, 0, 0}, kTurned, {0.8f, 0.5f, 0.8f}),
                                  true,
                                  0.1f - (1.2f - 0.8f * std::sqrt(2.0f)),
                                  {1, 0, 0}},
                      ContactCase{"capsule lying on a box",
                                  WorldShape::Capsule({-1, 0.3f, 0}, {1, 0.3f, 0}, 0.5f),
                                  WorldShape::Box({0, -1, 0}, kIdentity, {5, 1, 5}),
                                  true,
                                  0.2f,
                                  {0, 1, 0}},
                      ContactCase{"capsule grazing a thin wall",
                                  WorldShape::Capsule({-1, 0, 0.2f}, {1, 0, 0.2f}, 0.3f),
                                  WorldShape::Box({0, 0, 0}, kIdentity, {3, 3, 0.1f}),
                                  true,
                                  0.2f,
                                  {0, 0, 1}},
                      ContactCase{"capsule core inside a thin wall",
                                  WorldShape::Capsule({-1, 0, 0.05f}, {1, 0, 0.05f}, 0.3f),
                                  WorldShape::Box({0, 0, 0}, kIdentity, {3, 3, 0.1f}),
                                  true,
                                  0.35f,
                                  {0, 0, 1}},
                      ContactCase{"capsule beside a box", WorldShape::Capsule({0, -1, 2}, {0, 1, 2}, 0.5f),
                                  WorldShape::Box({0, 0, 0}, kIdentity, {1, 1, 1}), false},
                      ContactCase{"boxes stacked",
                                  WorldShape::Box({0, 1.9f, 0}, kIdentity, {1, 1, 1}),
                                  WorldShape::Box({0.3f, 0, 0}, kIdentity, {1, 1, 1}),
                                  true,
                                  0.1f,
                                  {0, 1, 0}},
                      ContactCase{"turned box clear of a box's corner",
                                  WorldShape::Box({2.5f, 0, 2.5f}, kTurned, {1, 1, 1}),
                                  WorldShape::Box({0, 0, 0}, kIdentity, {1, 1, 1}), false},
                      ContactCase{"turned box on a box's corner",
                                  WorldShape::Box({2.3f, 0, 0}, kTurned, {1, 1, 1}),
                                  WorldShape::Box({0, 0, 0}, kIdentity, {1, 1, 1}),
                                  true,
                                  1 + std::sqrt(2.0f) - 2.3f,
                                  {1, 0, 0}}));

// The collider components read their object's transform.
class ColliderShapeTest : public ::testing::Test, public phystest::PhysicsTestScene {};

TEST_F(ColliderShapeTest, ShapesFollowPositionRotationScaleAndParent) {
    auto* parent = Place("parent", {10, 0, 0});
    parent->GetTransform().localScale = glm::vec3(2);
    auto* child = e.CreateGameObject("child", parent);
    child->GetTransform().localPosition = {1, 0, 0};
    child->GetTransform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));

    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    sphere->center = {0, 1, 0};
    WorldShape s = sphere->ComputeWorldShape();
    EXPECT_NEAR(glm::distance(s.a, glm::vec3(10, 0, 0)), 0, 1e-4f) << "local up turned to -x, doubled";
    EXPECT_NEAR(s.radius, 1.0f, 1e-5f);

    auto* capsule = child->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 2;
    WorldShape c = capsule->ComputeWorldShape();
    EXPECT_NEAR(c.radius, 0.5f, 1e-5f);
    EXPECT_NEAR(std::abs(c.a.x - c.b.x), 2 * (2 - 0.5f), 1e-4f) << "lies along x once turned";
    EXPECT_NEAR(c.a.y, 0, 1e-4f);

    auto* box = child->AddComponent<BoxCollider>();
    box->size = {1, 3, 1};
    WorldShape b = box->ComputeWorldShape();
    Bounds bounds = b.ComputeBounds();
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 6, 1e-4f);
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 2, 1e-4f);

    auto* controller = child->AddComponent<CharacterController>();
    WorldShape cc = controller->ComputeWorldShape();
    EXPECT_NEAR(std::abs(cc.b.y - cc.a.y), 2 * (2 - 1), 1e-4f) << "stays upright though its object is turned";
    EXPECT_NEAR(cc.a.x, cc.b.x, 1e-5f);
}

}  // namespace
