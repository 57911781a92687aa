/*
 * Shows that per-run state belongs to an engine: a nested engine starts with fresh values, the
 * outer engine's values are reached again once it ends, and access without an engine aborts.
 */
#include <gtest/gtest.h>

#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVGameSetting.h"

namespace {

struct Counter {
    int value = 0;
};

TEST(PerRun, EachRunHoldsItsOwnValueAndTheNewestRunIsTheOneReached) {
    auto first = std::make_unique<engine::Engine>();
    game::PerRun<Counter>().value = 7;
    game::QVGameSetting::ForRun().androidAppKey = "first";
    {
        engine::Engine second;
        EXPECT_EQ(&game::RunningEngine(), &second);
        EXPECT_EQ(game::PerRun<Counter>().value, 0);
        EXPECT_EQ(game::QVGameSetting::ForRun().androidAppKey, "");
        game::PerRun<Counter>().value = 9;
    }
    EXPECT_EQ(game::PerRun<Counter>().value, 7);
    EXPECT_EQ(game::QVGameSetting::ForRun().androidAppKey, "first");
    // The first engine has to end before the third starts, or its 7 would merely be hidden behind
    // the newer run.
    first.reset();
    engine::Engine third;
    EXPECT_EQ(game::PerRun<Counter>().value, 0) << "a finished run leaves nothing behind";
}

TEST(PerRunDeathTest, OutsideAnyRunThereIsNoStateToFallBackOn) {
    // An engine still alive here would make the calls below succeed instead of aborting.
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    EXPECT_DEATH(game::PerRun<Counter>(), "no engine running");
    EXPECT_DEATH(game::QVGameSetting::ForRun(), "no engine running");
}

}  // namespace
