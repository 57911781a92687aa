#include <gtest/gtest.h>

#include "engine/camera/Camera.h"

namespace {

struct Cam {
    const char* tag;
    int depth;
    bool enabled = true;
    bool objectActive = true;
};

struct MainCase {
    const char* name;
    std::vector<Cam> cameras;
    int expected;  // index, -1 for none
};

void PrintTo(const MainCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraMainTest : public ::testing::TestWithParam<MainCase> {
protected:
    engine::Engine e;
};

TEST_P(CameraMainTest, PicksTheTaggedThenTheDeepestEarliestOnATie) {
    std::vector<engine::Camera*> made;
    for (const Cam& c : GetParam().cameras) {
        auto* go = e.CreateGameObject("Camera");
        go->SetTag(c.tag);
        made.push_back(go->AddComponent<engine::Camera>());
        made.back()->depth = c.depth;
        made.back()->SetEnabled(c.enabled);
        go->SetActive(c.objectActive);
    }
    const int expected = GetParam().expected;
    EXPECT_EQ(engine::Camera::Main(e), expected < 0 ? nullptr : made[static_cast<size_t>(expected)]);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraMainTest,
    ::testing::Values(
        MainCase{"none", {}, -1},
        MainCase{"the tagged one over a deeper one", {{"Untagged", 5}, {"MainCamera", 0}}, 1},
        MainCase{"the earliest of two tagged", {{"MainCamera", 0}, {"MainCamera", 3}}, 0},
        MainCase{"the deepest untagged", {{"Untagged", 1}, {"Untagged", 4}, {"Untagged", 2}}, 1},
        MainCase{"the earliest on equal depth", {{"Untagged", 2}, {"Untagged", 2}}, 0},
        MainCase{"a disabled tagged one is passed over", {{"MainCamera", 0, false}, {"Untagged", 0}}, 1},
        MainCase{"an inactive object's camera is passed over",
                 {{"MainCamera", 0, true, false}, {"Untagged", 0}},
                 1},
        MainCase{"all disabled", {{"MainCamera", 0, false}, {"Untagged", 0, true, false}}, -1}));

TEST(CameraMain, FollowsCamerasTurnedOnAndOffAndDestroyed) {
    engine::Engine e;
    auto* a = e.CreateGameObject("A")->AddComponent<engine::Camera>();
    auto* bObject = e.CreateGameObject("B");
    bObject->SetTag("MainCamera");
    auto* b = bObject->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(e), b);
    b->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(e), a);
    b->SetEnabled(true);
    EXPECT_EQ(engine::Camera::Main(e), b);
    e.Destroy(bObject);
    EXPECT_EQ(engine::Camera::Main(e), a) << "a camera whose object is going is not the main one";
    e.StepFrames(1);
    EXPECT_EQ(engine::Camera::Main(e), a);
    a->GetGameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(e), nullptr);
}

}  // namespace
