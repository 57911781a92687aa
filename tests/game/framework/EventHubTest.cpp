/*
 * Drives the hub's one-second tick frame by frame, running and frozen, and checks that shared wait
 * objects are keyed by a rounded duration.
 */
#include <gtest/gtest.h>

#include "game/core/EventGlobalManager.h"
#include "game/core/Yielders.h"

using namespace game;

namespace {
struct TickCounter : engine::Component {
    int ticks = 0;
    void OnTick() { ++ticks; }
};
constexpr float kDt = 1.0f / 60.0f;
}  // namespace

TEST(EventHub, TickFiresAtOnceThenEveryScaledSecondAndNeverWhileFrozen) {
    engine::Engine engine;
    auto* hub = EventGlobalManager::Instance();
    auto* c = engine.CreateGameObject("c")->AddComponent<TickCounter>();
    hub->OnEverySecondTick.Add(c, &TickCounter::OnTick);
    EXPECT_FALSE(hub->OnEverySecondTick.Add(c, &TickCounter::OnTick));  // second subscription refused
    engine.Step(kDt);                                                   // start: first tick
    EXPECT_EQ(c->ticks, 1);
    engine.StepFrames(60, kDt);
    EXPECT_EQ(c->ticks, 2);
    // These 30 frames must survive the freeze: 29 more make 59 of the 60 needed, and the next two
    // pass the second.
    engine.StepFrames(30, kDt);  // half a second into the next one
    engine.SetTimeScale(0);
    engine.StepFrames(600, kDt);
    EXPECT_EQ(c->ticks, 2);
    engine.SetTimeScale(1);
    engine.StepFrames(29, kDt);
    EXPECT_EQ(c->ticks, 2);
    engine.StepFrames(2, kDt);  // one scaled second after the last tick
    EXPECT_EQ(c->ticks, 3);
}

TEST(EventHub, YieldersShareOneWaitPerRoundedDuration) {
    // 1.004 rounds to 1.00 and shares its wait, while 1.006 rounds to 1.01 and gets another.
    EXPECT_EQ(&Yielders::Get(1), &Yielders::Get(1.004f));
    EXPECT_NE(&Yielders::Get(1), &Yielders::Get(1.006f));
    EXPECT_FLOAT_EQ(Yielders::Get(1.006f).seconds, 1.01f);
    // Both inputs are exact in binary, so they are real ties: 12.5 goes to 12 and 37.5 to 38.
    EXPECT_FLOAT_EQ(Yielders::RoundKey(0.125f), 0.12f);  // ties go to even
    EXPECT_FLOAT_EQ(Yielders::RoundKey(0.375f), 0.38f);
    EXPECT_EQ(&Yielders::EndOffFrame(), &Yielders::EndOffFrame());
}
