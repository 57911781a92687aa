/*
 * The debug fighter stands in for a player in Wave1, and the log shows its hits; outside a stage
 * the command ends the run with status 2.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(RunnerStage, TheDebugFighterPlaysWave1AndItsEnemiesTakeDamageAndDie) {
    auto dir = FreshDir("stage");
    RunResult r = RunHeadless(dir, "until scene Wave1 30\nprint log\ndebug fighter 3\nwait 15\nprint log\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Skips past the end line, four characters long, that closes the first log listing.
    const auto fight = r.out.substr(r.out.find("end\n") + 4);
    EXPECT_NE(fight.find("StandInFighter hit EnemyGrunt(Clone) for 3, 2 left"), std::string::npos) << fight;
    // A grunt with 2 left takes 3 and is reported at 0, not at -1.
    EXPECT_NE(fight.find("StandInFighter hit EnemyGrunt(Clone) for 3, 0 left: killed"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(RunnerStage, TheDebugFighterNeedsAStage) {
    auto dir = FreshDir("stage-hub");
    RunResult r = RunHeadless(dir, "debug fighter\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("debug fighter needs a stage scene"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}
