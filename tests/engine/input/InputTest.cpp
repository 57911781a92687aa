#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::KeyCode;
using engine::PointerEventType;

namespace {

std::vector<PointerEventType> Types(const Input& input) {
    std::vector<PointerEventType> out;
    for (const auto& e : input.PointerEvents()) out.push_back(e.type);
    return out;
}

struct InputTest : ::testing::Test {
    engine::Engine engine;
    Input& input = engine.GetSystem<Input>();
    void Frame() { engine.Step(1.0f / 60); }
};

TEST_F(InputTest, KeysTakeEffectAtTheNextFrameAndEdgesLastOneFrame) {
    Frame();
    input.QueueKey(KeyCode::Space, true);
    EXPECT_FALSE(input.GetKey(KeyCode::Space));  // not before the frame
    Frame();
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    input.QueueKey(KeyCode::Space, true);  // key repeat
    Frame();
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    input.QueueKey(KeyCode::Space, false);
    Frame();
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    input.QueueKey(KeyCode::Escape, true);
    input.QueueKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(input.BackPressed());
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ArrowsAndWasdMakeAStickOfAtMostUnitLength) {
    struct Case {
        std::vector<KeyCode> keys;
        glm::vec2 expected;
    };
    const float d = 0.70710678f;
    const std::vector<Case> cases = {
        {{}, {0, 0}},
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::UpArrow}, {0, 1}},
        {{KeyCode::W, KeyCode::UpArrow}, {0, 1}},  // the same direction twice is not faster
        {{KeyCode::S}, {0, -1}},
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::W, KeyCode::D}, {d, d}},
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, {-d, -d}},
        {{KeyCode::A, KeyCode::D}, {0, 0}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        input.QueueReleaseAll();
        for (KeyCode k : cases[i].keys) input.QueueKey(k, true);
        Frame();
        glm::vec2 s = input.StickDirection();
        EXPECT_NEAR(s.x, cases[i].expected.x, 1e-5f);
        EXPECT_NEAR(s.y, cases[i].expected.y, 1e-5f);
    }
}

TEST_F(InputTest, APressReleasedInPlaceIsAClick) {
    input.QueuePointerDown(0, {100, 100});
    Frame();
    EXPECT_EQ(Types(input), (std::vector{PointerEventType::Down}));
    EXPECT_TRUE(input.AnyPointerHeld());
    input.QueuePointerMove(0, {103, 102});  // a little wobble
    input.QueuePointerUp(0, {103, 102});
    Frame();
    EXPECT_EQ(Types(input), (std::vector{PointerEventType::Up, PointerEventType::Click}));
    EXPECT_FALSE(input.AnyPointerHeld());
    EXPECT_EQ(input.PointerEvents().back().pressPosition, glm::vec2(100, 100));
}

TEST_F(InputTest, APressThatWandersBecomesADragAndIsNoClick) {
    input.QueuePointerMove(0, {10, 10});  // hovering is no gesture
    input.QueuePointerDown(0, {100, 100});
    input.QueuePointerMove(0, {130, 100});
    input.QueuePointerMove(0, {160, 100});
    input.QueuePointerUp(0, {100, 100});  // back where it began: still a drag
    Frame();
    EXPECT_EQ(Types(input),
              (std::vector{PointerEventType::Down, PointerEventType::BeginDrag, PointerEventType::Drag,
                           PointerEventType::Drag, PointerEventType::EndDrag, PointerEventType::Up}));
    EXPECT_EQ(input.PointerEvents()[2].delta, glm::vec2(30, 0));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));
}

TEST_F(InputTest, TouchesAreTrackedApartAndFocusLossLetsEverythingGo) {
    input.QueuePointerDown(1, {10, 10});
    input.QueuePointerDown(2, {300, 300});
    input.QueuePointerMove(2, {400, 300});
    input.QueueKey(KeyCode::W, true);
    Frame();
    input.QueueReleaseAll();
    Frame();
    EXPECT_FALSE(input.AnyPointerHeld());
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    int ups = 0, ends = 0;
    for (const auto& e : input.PointerEvents()) {
        ups += e.type == PointerEventType::Up;
        ends += e.type == PointerEventType::EndDrag && e.pointerId == 2;
    }
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(InputTest, APressWhoseReleaseWasLostIsClosedByTheNextPress) {
    input.QueuePointerDown(0, {10, 10});
    input.QueuePointerDown(0, {50, 50});
    Frame();
    EXPECT_EQ(Types(input), (std::vector{PointerEventType::Down, PointerEventType::Up,
                                         PointerEventType::Click, PointerEventType::Down}));
}

// A reader that asks during the input phase, before the input system's own turn.
struct EarlyReader : engine::EngineSystem {
    explicit EarlyReader(engine::Engine& e) : engine(e) {}
    engine::SystemOrder Order() const override {
        return engine::SystemOrder::Notifications;
    }  // ahead of Input
    void OnPhase(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Input) seen = engine.GetSystem<Input>().PointerEvents().size();
    }
    engine::Engine& engine;
    size_t seen = 0;
};

TEST(InputOrderTest, SystemsAheadOfInputStillSeeThisFramesEvents) {
    engine::Engine engine;
    auto& reader = engine.GetSystem<EarlyReader>();
    Input& input = engine.GetSystem<Input>();
    input.QueuePointerDown(0, {1, 1});
    engine.Step(1.0f / 60);
    EXPECT_EQ(reader.seen, 1u);
    engine.Step(1.0f / 60);
    EXPECT_EQ(reader.seen, 0u);
}

}  // namespace
