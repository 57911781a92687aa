#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Notes its phases and fixed steps in a journal the test reads.
template <SystemOrder Slot>
struct Probe : EngineSystem {
    explicit Probe(Engine&) {}
    SystemOrder Order() const override { return Slot; }
    void OnPhase(FramePhase phase) override {
        if (journal) journal->push_back(name + (phase == FramePhase::Physics ? ":physics" : ":phase"));
    }
    void OnFixedStep(float dt) override {
        lastDt = dt;
        ++steps;
        if (journal) journal->push_back(name + ":step");
    }
    std::vector<std::string>* journal = nullptr;
    std::string name;
    int steps = 0;
    float lastDt = 0;
};
using PhysicsProbe = Probe<SystemOrder::Physics>;
using TweensProbe = Probe<SystemOrder::Tweens>;
using InputProbe = Probe<SystemOrder::Input>;

// Only the physics phase, so the journal reads as one frame's motion.
std::vector<std::string> PhysicsLines(const std::vector<std::string>& journal) {
    std::vector<std::string> out;
    for (auto& line : journal)
        if (line.find(":phase") == std::string::npos) out.push_back(line);
    return out;
}

}  // namespace

TEST(SystemOrder, SystemsRunByTheirSlotNotByWhenTheyWereMade) {
    Engine engine;
    std::vector<std::string> journal;
    auto& tweens = engine.GetSystem<TweensProbe>();
    auto& physics = engine.GetSystem<PhysicsProbe>();
    auto& input = engine.GetSystem<InputProbe>();
    tweens.name = "tweens";
    physics.name = "physics";
    input.name = "input";
    tweens.journal = physics.journal = input.journal = &journal;
    engine.Step(1.0f / 60);
    // Each phase visits the three in slot order: input, physics, tweens.
    ASSERT_GE(journal.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              (std::vector<std::string>{"input:phase", "physics:phase", "tweens:phase"}));
    EXPECT_EQ(PhysicsLines(journal),
              (std::vector<std::string>{"input:step", "physics:step", "tweens:step", "input:physics",
                                        "physics:physics", "tweens:physics"}));
}

TEST(SystemOrder, ASystemMadeDuringAWalkRunsInItOnlyWhenItsSlotIsAhead) {
    struct Maker : EngineSystem {
        explicit Maker(Engine& e) : engine(e) {}
        SystemOrder Order() const override { return SystemOrder::Physics; }
        void OnPhase(FramePhase phase) override {
            if (phase == FramePhase::Input && engine.GetTime().frameCount == 1) {
                engine.GetSystem<TweensProbe>();
                engine.GetSystem<InputProbe>();
            }
        }
        Engine& engine;
    };
    Engine engine;
    engine.GetSystem<Maker>();
    engine.Step(1.0f / 60);
    // The later slot already took this frame's physics step; the earlier one waited for its next turn.
    EXPECT_EQ(engine.GetSystem<TweensProbe>().steps, 1);
    EXPECT_EQ(engine.GetSystem<InputProbe>().steps, 1);
}

TEST(FixedStep, WholeStepsRunAndTheRemainderCarriesOver) {
    struct Case {
        const char* what;
        float frame;
        float timeScale;
        std::vector<int> steps;  // per frame
    };
    const std::vector<Case> cases = {
        {"frames of exactly one step", 1.0f / 60, 1, {1, 1, 1, 1, 1}},
        {"frames of 1/40 s", 1.0f / 40, 1, {1, 2, 1, 2, 1, 2}},
        {"frames of 1/120 s", 1.0f / 120, 1, {0, 1, 0, 1}},
        {"half time scale", 1.0f / 60, 0.5f, {0, 1, 0, 1}},
        {"frozen time", 1.0f / 60, 0, {0, 0, 0}},
        {"a long frame is capped", 1.0f, 1, {kMaxFixedStepsPerFrame, kMaxFixedStepsPerFrame}},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.SetTimeScale(c.timeScale);
        auto& physics = engine.GetSystem<PhysicsProbe>();
        std::vector<int> got;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const int before = physics.steps;
            engine.Step(c.frame);
            got.push_back(physics.steps - before);
        }
        EXPECT_EQ(got, c.steps) << c.what;
        if (physics.steps > 0) {
            EXPECT_FLOAT_EQ(physics.lastDt, 1.0f / 60) << c.what;
        }
    }
}

TEST(FixedStep, TimeDroppedByTheCapIsNotMadeUpLater) {
    Engine engine;
    auto& physics = engine.GetSystem<PhysicsProbe>();
    engine.Step(0.5f);  // 30 steps due; the cap runs 8 and drops the rest
    engine.Step(1.0f / 60);
    EXPECT_EQ(physics.steps, kMaxFixedStepsPerFrame + 1);
    EXPECT_EQ(engine.GetTime().fixedStepCount, kMaxFixedStepsPerFrame + 1);
}

TEST(FixedStep, ThePhysicsPhaseRunsEveryFrameAfterTheSteps) {
    Engine engine;
    engine.SetFixedDeltaTime(0.1f);
    std::vector<std::string> journal;
    auto& physics = engine.GetSystem<PhysicsProbe>();
    physics.name = "p";
    physics.journal = &journal;
    engine.Step(0.05f);
    engine.Step(0.05f);
    EXPECT_EQ(PhysicsLines(journal), (std::vector<std::string>{"p:physics", "p:step", "p:physics"}));
    EXPECT_FLOAT_EQ(physics.lastDt, 0.1f);
}
